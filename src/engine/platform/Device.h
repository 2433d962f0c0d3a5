#pragma once
#include <string>

enum class RuntimePlatform { Android, IPhonePlayer, Other };

class Device {
 public:
  virtual ~Device() = default;
  // The language as the device names it in English ("Belarusian", "English", ...).
  virtual std::string systemLanguage() const = 0;
  virtual RuntimePlatform platform() const = 0;
};
