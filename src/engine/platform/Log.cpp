/*
 * Formats log lines as "level: message" and either keeps them in memory or prints them to standard
 * error. In memory, taken_ is an index into lines_ that marks how far TakeNew has read, so
 * trimming must move it too.
 */
#include "engine/platform/Log.h"

#include <cstdio>

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void MemoryLog::Write(LogLevel level, std::string_view message) {
  std::string line = LogLevelName(level);
  line += ": ";
  line += message;
  lines_.push_back(std::move(line));
  if (lines_.size() < 2 * kKept) return;
  const std::size_t dropped = lines_.size() - kKept;
  // At 2048 lines the oldest 1024 go. A taken_ of 1500 becomes 476; one of 500 becomes 0, and the
  // 524 dropped lines not yet taken are lost to TakeNew.
  lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(dropped));
  taken_ = taken_ > dropped ? taken_ - dropped : 0;
}

std::vector<std::string> MemoryLog::TakeNew() {
  std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(taken_),
                                 lines_.end());
  taken_ = lines_.size();
  return fresh;
}

bool MemoryLog::Contains(std::string_view fragment) const {
  for (const std::string& line : lines_) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void StderrLog::Write(LogLevel level, std::string_view message) {
  // A string_view need not end in a null, so the length is passed as the precision, which printf
  // takes as an int.
  std::fprintf(stderr, "%s: %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
               message.data());
}
