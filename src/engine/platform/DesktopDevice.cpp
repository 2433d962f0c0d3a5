/*
 * Turns a locale or language name into the English name the game expects, and finds the user's
 * locale in the environment. The input is compared with full names first and then cut down to its
 * language code for a table lookup, with "Unknown" as the last resort. DesktopDevice chains the
 * two functions in its default constructor.
 */
#include "engine/platform/DesktopDevice.h"

#include <cstdlib>

struct LanguageCode {
  const char* code;
  const char* name;
};

// ISO 639-1 codes of the languages a phone names to the game, and the legacy codes some systems
// still use (iw, in, mo, sh).
static constexpr LanguageCode kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},
    {"be", "Belarusian"},    {"bg", "Bulgarian"},     {"ca", "Catalan"},
    {"zh", "Chinese"},       {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},
    {"fo", "Faroese"},       {"fi", "Finnish"},       {"fr", "French"},
    {"de", "German"},        {"el", "Greek"},         {"he", "Hebrew"},
    {"iw", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"},    {"in", "Indonesian"},    {"it", "Italian"},
    {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},
    {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"nn", "Norwegian"},
    {"no", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"mo", "Romanian"},      {"ru", "Russian"},
    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"},
    {"sh", "SerboCroatian"}, {"sk", "Slovak"},        {"sl", "Slovenian"},
    {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
    {"hi", "Hindi"},
};

// Names a phone may report that no code above maps to.
static constexpr const char* kExtraNames[] = {"ChineseSimplified", "ChineseTraditional", "Unknown"};

static char Lower(char c) {
  // Folds ASCII letters only, so the result does not depend on the process's C locale.
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

static bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::string LanguageNameFromLocale(std::string_view value) {
  for (const LanguageCode& l : kLanguages) {
    // Returns the table's spelling, so callers get one fixed letter case whatever was typed.
    if (EqualsIgnoringCase(value, l.name)) return l.name;
  }
  for (const char* name : kExtraNames) {
    if (EqualsIgnoringCase(value, name)) return name;
  }
  // language[_territory][.codeset][@modifier], or a BCP 47 tag such as pt-BR.
  const std::size_t end = value.find_first_of("_-.@");
  // With no separator, end is npos and substr takes the whole text. "pt-BR" is cut at 2 to "pt"
  // and gives "Portuguese"; "zh_CN" gives plain "Chinese", because the territory is dropped.
  const std::string_view code = value.substr(0, end);
  // Only two-letter codes are in the table, so "C.UTF-8", cut to "C", falls through to "Unknown".
  if (code.size() == 2) {
    for (const LanguageCode& l : kLanguages) {
      if (EqualsIgnoringCase(code, l.code)) return l.name;
    }
  }
  return "Unknown";
}

std::string LocaleFromEnvironment() {
  // The order is the precedence: the first non-empty variable wins even if it names no language.
  // LC_ALL=C therefore hides LANG=be_BY.UTF-8, while an empty LC_ALL lets it through.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return "";
}
