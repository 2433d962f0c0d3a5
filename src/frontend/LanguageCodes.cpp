/*
 * Checks language codes against the game's list and turns device language names into codes, both
 * by exact, case-sensitive comparison.
 */
#include "frontend/LanguageCodes.h"

#include <algorithm>

bool IsLanguageCode(std::string_view code) {
  return std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code) != kLanguageCodes.end();
}

std::string_view LanguageCodeForDevice(std::string_view deviceLanguage) {
  struct Mapping {
    std::string_view deviceLanguage;
    std::string_view code;
  };
  // Belarusian speakers read Russian; the game has no Belarusian table.
  static constexpr Mapping mappings[] = {
      {"Russian", "ru_RU"},    {"Belarusian", "ru_RU"}, {"Ukrainian", "uk_UA"}, {"German", "de_DE"},
      {"Spanish", "es_ES"},    {"French", "fr_FR"},     {"Italian", "it_IT"},   {"Polish", "pl_PL"},
      {"Portuguese", "pt_BR"}, {"Turkish", "tr_TR"},
  };
  // "Ukrainian" returns uk_UA from its row; "English" has no row and gets en_US from the fallback,
  // as does an empty name.
  for (const Mapping& m : mappings) {
    if (m.deviceLanguage == deviceLanguage) return m.code;
  }
  return kFallbackLanguageCode;
}
