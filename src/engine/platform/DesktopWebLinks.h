#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <utility>

#include "engine/platform/WebLinks.h"

class Log;

// Opens http and https addresses with the desktop's opener (xdg-open), started directly
// (posix_spawnp, no shell) with the address as its one argument, its standard input and output
// on /dev/null. It does not wait for the opener; a detached thread reaps it when it ends, so
// no zombie stays behind. Any other address is refused with a log line.
class DesktopWebLinks final : public WebLinks {
 public:
  // opener: the program to start, looked up on PATH (tests pass a harmless one).
  explicit DesktopWebLinks(Log& log, std::string opener = "xdg-open")
      : log_(log), opener_(std::move(opener)) {}
  bool OpenURL(const std::string& url) override;
  // The exit status of the last opener started, once it has ended (128 + the signal when a signal
  // ended it); -1 before. Where a failed exec cannot reach the spawn (a user-mode emulator), a
  // missing opener starts and ends with 127 instead of failing to start.
  int LastOpenerExit() const { return lastExit_->load(); }

 private:
  Log& log_;
  std::string opener_;
  // The last opener's, shared with the thread that reaps it, which may outlive this object.
  std::shared_ptr<std::atomic<int>> lastExit_ = std::make_shared<std::atomic<int>>(-1);
};
