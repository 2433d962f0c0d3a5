#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  virtual ~Log() = default;
  // The view need not outlive the call, so a sink that keeps the message must copy it.
  virtual void Write(LogLevel level, std::string_view message) = 0;
  void Info(std::string_view message) { Write(LogLevel::Info, message); }
  void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  void Error(std::string_view message) { Write(LogLevel::Error, message); }
};

// Keeps the latest lines (kKept to twice that, far more than a test or a script step writes);
// tests and the script driver read them back. A run of hours logs without end, and the older
// half is dropped once the record doubles, as the headless audio record does.
class MemoryLog final : public Log {
 public:
  static constexpr std::size_t kKept = 1024;

  void Write(LogLevel level, std::string_view message) override;
  const std::vector<std::string>& lines() const { return lines_; }
  // The lines written since the previous call (of those kept).
  std::vector<std::string> TakeNew();
  bool Contains(std::string_view fragment) const;

 private:
  std::vector<std::string> lines_;
  // Index of the first line TakeNew has not returned yet.
  std::size_t taken_ = 0;
};

class StderrLog final : public Log {
 public:
  void Write(LogLevel level, std::string_view message) override;
};

const char* LogLevelName(LogLevel level);
