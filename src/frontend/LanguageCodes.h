#pragma once
#include <array>
#include <string_view>

// The game's languages; each code is also the file name of its table and the name of the object
// that carries its language button.
inline constexpr std::array<std::string_view, 10> kLanguageCodes{
    "en_US", "ru_RU", "uk_UA", "de_DE", "es_ES", "fr_FR", "it_IT", "pl_PL", "pt_BR", "tr_TR"};

inline constexpr std::string_view kFallbackLanguageCode = "en_US";

// Codes arrive from the prefs file and from object names; only these ten may become part of a path.
bool IsLanguageCode(std::string_view code);

// The code for a device language as the device names it in English ("Belarusian"); languages
// without a table of their own read English.
std::string_view LanguageCodeForDevice(std::string_view deviceLanguage);
