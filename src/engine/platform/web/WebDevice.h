#pragma once
#include <string>
#include <string_view>

#include "engine/platform/Device.h"

// The platform a browser's user agent names: Android, an iPhone or iPad, or another.
RuntimePlatform PlatformFromUserAgent(std::string_view userAgent);

// The phone's browser: the language it asks pages for (navigator.language, "be-BY"), the
// platform from its user agent.
class WebDevice final : public Device {
 public:
  WebDevice();
  std::string systemLanguage() const override { return language_; }
  RuntimePlatform platform() const override { return platform_; }

 private:
  std::string language_;
  RuntimePlatform platform_;
};
