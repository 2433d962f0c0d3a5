// The browser calls of the web build's platform services (engine/platform/web/BrowserCalls.h).
mergeInto(LibraryManager.library, {
  mistmarket_flush_storage: function () {
    var problem = Module.mistmarketFlushStorage();
    return problem ? allocateUTF8(problem) : 0;
  },
  mistmarket_console: function (level, text) {
    var line = UTF8ToString(text);
    if (level >= 2) console.error(line);
    else if (level === 1) console.warn(line);
    else console.info(line);
  },
  mistmarket_browser_language: function () {
    return allocateUTF8((navigator.languages && navigator.languages[0]) || navigator.language || '');
  },
  mistmarket_user_agent: function () {
    return allocateUTF8(navigator.userAgent || '');
  },
  mistmarket_vibrate: function (milliseconds) {
    if (typeof navigator.vibrate !== 'function') return -1;
    return navigator.vibrate(milliseconds) ? 1 : 0;
  },
  mistmarket_open_link: function (url) {
    // A new tab that cannot reach back into the game's page.
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
  },
});
