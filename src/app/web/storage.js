// The data folder /data lives in memory and is kept in the page's IndexedDB. It is read in
// before the game starts (main waits on the run dependency), and written back whenever the game
// asks (WebStorage.cpp: after every write of a file).
Module.mistmarketStorage = {readError: null, running: false, again: false, flushes: 0, failures: 0,
                            persisted: null};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var storage = Module.mistmarketStorage;
  var unread = function (reason) {
    storage.readError = reason;
    console.error('error: the saved game could not be read from the browser\'s storage (' +
                  reason + '); this visit\'s progress is not kept');
  };
  FS.mkdir('/data');
  // Without IndexedDB (some private windows) the folder stays in memory only.
  if (typeof indexedDB === 'undefined' || !indexedDB) {
    unread('this browser gives the page no IndexedDB');
    return;
  }
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('mistmarket-data');
  FS.syncfs(true, function (error) {
    if (error) unread(String((error && error.message) || error));
    removeRunDependency('mistmarket-data');
  });
});

// Null when the write to IndexedDB is under way (or queued behind the one that is), else why it
// cannot be: a folder that was never read in must not replace what IndexedDB holds.
Module.mistmarketFlushStorage = function () {
  var storage = Module.mistmarketStorage;
  if (storage.readError) {
    return 'the browser\'s storage was not read at start (' + storage.readError + ')';
  }
  if (storage.running) {
    storage.again = true;
    return null;
  }
  storage.running = true;
  FS.syncfs(false, function done(error) {
    storage.flushes++;
    if (error) {
      storage.failures++;
      Module.ccall('MistmarketStorageFlushFailed', null, ['string'],
                   [String((error && error.message) || error)]);
    } else if (storage.flushes - storage.failures === 1) {
      askToKeepStorage();
    }
    if (storage.again) {
      storage.again = false;
      FS.syncfs(false, done);
    } else {
      storage.running = false;
    }
  });
  return null;
};

// Some phone browsers clear a site's storage after days without a visit. Once there is a game
// to lose (the first save kept), the page asks the browser to keep its storage, and logs once
// what the browser answered.
function askToKeepStorage() {
  var storage = Module.mistmarketStorage;
  var answered = function (granted) {
    storage.persisted = granted;
    console.info(granted
        ? 'info: the browser keeps the saved game (persistent storage granted)'
        : 'info: the browser may clear the saved game when it runs short of space or after ' +
          'weeks without a visit (persistent storage not granted); export the game to keep a copy');
  };
  if (!navigator.storage || typeof navigator.storage.persist !== 'function') {
    storage.persisted = false;
    console.info('info: this browser cannot be asked to keep the saved game (no persistent storage)');
    return;
  }
  navigator.storage.persisted()
      .then(function (already) { return already || navigator.storage.persist(); })
      .then(answered, function () { answered(false); });
}
