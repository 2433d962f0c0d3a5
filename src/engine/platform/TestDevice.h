#pragma once
#include <string>
#include <utility>

#include "engine/platform/Device.h"

// A device whose language and platform the test (or the script driver) sets. The language is
// kept as given; the driver passes it through LanguageNameFromLocale first.
class TestDevice final : public Device {
 public:
  explicit TestDevice(std::string language = "English",
                      RuntimePlatform platform = RuntimePlatform::Other)
      : language_(std::move(language)), platform_(platform) {}

  std::string systemLanguage() const override { return language_; }
  RuntimePlatform platform() const override { return platform_; }

  void SetLanguage(std::string language) { language_ = std::move(language); }
  void SetPlatform(RuntimePlatform platform) { platform_ = platform; }

 private:
  std::string language_;
  RuntimePlatform platform_;
};
