// The headless game under Node writes the real file system (NODERAWFS), which keeps what is
// written without a flush to IndexedDB.
Module.mistmarketFlushStorage = function () { return null; };
