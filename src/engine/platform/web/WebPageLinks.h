#pragma once
#include "engine/platform/WebLinks.h"

class Log;

// Opens http and https addresses in a new tab of the browser, with no way back into the game's
// page; anything else is refused with a log line.
class WebPageLinks final : public WebLinks {
 public:
  explicit WebPageLinks(Log& log) : log_(log) {}
  bool OpenURL(const std::string& url) override;

 private:
  Log& log_;
};
