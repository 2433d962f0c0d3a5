/*
 * Starts flushes of the data folder and reports how they fail: at once through FlushWebStorage's
 * result, or later through the page's callback, which writes to the log set here.
 */
#include "engine/platform/web/WebStorage.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/platform/Log.h"
#include "engine/platform/web/BrowserCalls.h"

static Log* storageLog = nullptr;

// The log is not owned: it must live until another log or null is set. With null, late failures
// are dropped.
void SetWebStorageLog(Log* log) {
  storageLog = log;
}

// Called by the page when IndexedDB refuses a flush.
extern "C" EMSCRIPTEN_KEEPALIVE void MistmarketStorageFlushFailed(const char* reason) {
  if (storageLog) {
    storageLog->Error(std::string("the data folder was not kept in the browser's storage (") +
                      reason + "): the last changes are lost when the page closes");
  }
}

std::optional<std::string> FlushWebStorage() {
  char* problem = mistmarket_flush_storage();
  if (!problem) return std::nullopt;
  std::string text = problem;
  std::free(problem);
  return text;
}
