#pragma once
#include <string>
#include <string_view>

#include "engine/platform/Device.h"

// The English name of a language, as a phone reports it to the game ("Belarusian", "English",
// "Chinese", "SerboCroatian", ...), from either
//  - a locale: "be_BY.UTF-8", "be_BY", "be", "pt-BR", "sr_RS@latin" (the ISO 639-1 code decides;
//    the few legacy codes "iw", "in", "mo", "sh" count too), or
//  - a value that already is such a name, in any letter case ("belarusian" -> "Belarusian").
// Anything else gives "Unknown": also "C", "POSIX" and the empty text, which name no language
// (the game then takes its own fallback, as it does for a phone set to a language it lacks).
std::string LanguageNameFromLocale(std::string_view localeOrName);

// The locale the desktop user asks for: LC_ALL, else LC_MESSAGES, else LANG (empty values
// count as unset, as in POSIX); empty when none is set.
std::string LocaleFromEnvironment();

// The desktop's device: the language of the user's locale, platform Other.
class DesktopDevice final : public Device {
 public:
  DesktopDevice() : DesktopDevice(LanguageNameFromLocale(LocaleFromEnvironment())) {}
  // A language chosen on the command line; a locale or a name, see LanguageNameFromLocale.
  explicit DesktopDevice(std::string_view localeOrName)
      : language_(LanguageNameFromLocale(localeOrName)) {}

  std::string systemLanguage() const override { return language_; }
  RuntimePlatform platform() const override { return RuntimePlatform::Other; }

 private:
  std::string language_;
};
