#pragma once
#include <string>
#include <vector>

#include "engine/platform/WebLinks.h"

class Log;

// Opens nothing: records the addresses the desktop form would open, and refuses (with a log
// line, when it has a log) the ones it would refuse.
class RecordingWebLinks final : public WebLinks {
 public:
  explicit RecordingWebLinks(Log* log = nullptr) : log_(log) {}
  bool OpenURL(const std::string& url) override;

  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& refused() const { return refused_; }

 private:
  Log* log_;
  std::vector<std::string> opened_;
  std::vector<std::string> refused_;
};
