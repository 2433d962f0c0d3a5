// The browser calls of the web run (app/web/WebMain.cpp).
mergeInto(LibraryManager.library, {
  // Browsers start a page's sound only from a tap or a click: called from their handlers until
  // the sound runs.
  mistmarket_resume_sound: function () {
    if (typeof AL === 'undefined' || !AL.currentCtx) return 0;
    var audio = AL.currentCtx.audioCtx;
    if (audio.state === 'running') return 1;
    audio.resume();
    return 0;
  },
  // The text of the page's card for a phone held sideways, in the game's language.
  mistmarket_upright_text: function (text) {
    if (Module.onUprightText) Module.onUprightText(UTF8ToString(text));
  },
  mistmarket_no_webgl: function () {
    if (Module.onNoWebGl) Module.onNoWebGl();
  },
  mistmarket_first_frame: function (milliseconds) {
    Module.firstFrameMs = milliseconds;
    if (Module.onFirstFrame) Module.onFirstFrame(milliseconds);
  },
});
