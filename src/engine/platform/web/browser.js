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
  mistmarket_offer_file: function (name, bytes, length) {
    try {
      var blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type: 'application/json'});
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = UTF8ToString(name);
      link.style.display = 'none';
      document.body.appendChild(link);
      link.click();
      link.remove();
      // The download has its own copy once started; the address is let go a little later.
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
      return 1;
    } catch (e) {
      console.error('error: the download could not start (' + e + ')');
      return 0;
    }
  },
  mistmarket_pick_file__deps: ['malloc', 'free'],
  mistmarket_pick_file: function (maxBytes) {
    var answer = function (data, error) {
      var pointer = data && data.length ? _malloc(data.length) : 0;
      if (pointer) HEAPU8.set(data, pointer);
      Module.ccall('MistmarketFilePicked', null, ['number', 'number', 'string'],
                   [pointer, pointer ? data.length : 0, error]);
      if (pointer) _free(pointer);
    };
    // In the page (some phone browsers send no change event to a detached input).
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.json,application/json';
    input.style.display = 'none';
    document.body.appendChild(input);
    input.addEventListener('change', function () {
      var file = input.files && input.files[0];
      input.remove();
      if (!file) return;
      if (file.size > maxBytes) {
        answer(null, 'the file is larger than ' + maxBytes + ' bytes');
        return;
      }
      file.arrayBuffer().then(function (buffer) { answer(new Uint8Array(buffer), ''); },
                              function (e) { answer(null, 'the file could not be read (' + e + ')'); });
    });
    input.addEventListener('cancel', function () { input.remove(); });
    input.click();
  },
});
