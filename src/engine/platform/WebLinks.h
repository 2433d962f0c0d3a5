#pragma once
#include <string>

class WebLinks {
 public:
  virtual ~WebLinks() = default;
  // Opens an http or https address in the browser; anything else is refused (false).
  virtual bool OpenURL(const std::string& url) = 0;
};
