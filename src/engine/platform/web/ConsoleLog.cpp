/*
 * Sends the message to the page's console behind its level name; the view is copied because
 * c_str() must end in a null character.
 */
#include "engine/platform/web/ConsoleLog.h"

#include <string>

#include "engine/platform/web/BrowserCalls.h"

void ConsoleLog::Write(LogLevel level, std::string_view message) {
  const std::string line = std::string(LogLevelName(level)) + ": " + std::string(message);
  mistmarket_console(level == LogLevel::Error     ? 2
                     : level == LogLevel::Warning ? 1
                                                  : 0,
                     line.c_str());
}
