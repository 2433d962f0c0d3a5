/*
 * Writes a double as text under a small pattern. The pattern is first parsed into digit counts,
 * then the value is scaled to an integer that counts units of the last decimal, and that integer
 * is split into whole part and fraction. The caller passes the separator, which the two lookups at
 * the end supply for a given language code or for the loaded language.
 */
#include "frontend/DecimalFormat.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "frontend/LocalizationManager.h"

namespace {
struct Pattern {
  bool wholeDigit = false;  // "0" before the point
  int required = 0;         // decimals always written
  int decimals = 0;         // decimals at most
};

Pattern ParsePattern(std::string_view text) {
  Pattern p;
  const std::size_t point = text.find('.');
  // Without a point, find gives npos and substr takes the whole text.
  const std::string_view whole = text.substr(0, point);
  if (whole != "#" && whole != "0") {
    throw std::invalid_argument("a decimal pattern starts with one '#' or '0': " +
                                std::string(text));
  }
  p.wholeDigit = whole == "0";
  if (point == std::string_view::npos) return p;
  for (char c : text.substr(point + 1)) {
    // The two counts are equal only while no '#' has come yet, so "0.0#" gives required 1 and
    // decimals 2, while "0.#0" throws.
    if (c == '0' && p.required == p.decimals) {
      ++p.required;
    } else if (c != '#') {
      throw std::invalid_argument("a decimal pattern's '0' decimals come before its '#' ones: " +
                                  std::string(text));
    }
    ++p.decimals;
  }
  if (p.decimals > 6) throw std::invalid_argument("more than six decimals: " + std::string(text));
  return p;
}
}  // namespace

std::string FormatDecimal(double value, std::string_view patternText, std::string_view separator) {
  // Parsed before the value is looked at, so a malformed pattern throws even for NaN.
  const Pattern pattern = ParsePattern(patternText);
  if (std::isnan(value)) return "NaN";
  const bool negative = std::signbit(value);
  const double size = std::fabs(value);
  if (std::isinf(size)) return negative ? "-Infinity" : "Infinity";
  // The largest double has 309 digits before the point, so sign and digits fit.
  char digits[400];
  long long scale = 1;
  for (int i = 0; i < pattern.decimals; ++i) scale *= 10;
  // Past this every double is whole, and its scaled form would not fit a long long.
  if (size >= 1e15) {
    std::snprintf(digits, sizeof digits, "%s%.0f", negative ? "-" : "", size);
    std::string text = digits;
    if (pattern.required > 0) text += std::string(separator) + std::string(pattern.required, '0');
    return text;
  }
  // A float's value times 100 is exact in a double, so the rounding sees the value itself.
  const long long scaled = std::llround(size * static_cast<double>(scale));
  const long long whole = scaled / scale;
  // Padding with zeros keeps each digit in its place: 3.05 under "0.00" scales to 305, and the
  // remainder 5 becomes "05".
  std::snprintf(digits, sizeof digits, "%0*lld", pattern.decimals, scaled % scale);
  std::string fraction = pattern.decimals > 0 ? digits : "";
  // Under "#.##" 2.5 scales to 250, and its fraction "50" is cut to "5".
  while (static_cast<int>(fraction.size()) > pattern.required && fraction.back() == '0') {
    fraction.pop_back();
  }
  std::string text;
  if (whole != 0 || pattern.wholeDigit) text = std::to_string(whole);
  if (!fraction.empty()) text += std::string(separator) + fraction;
  if (negative && scaled != 0) text.insert(0, "-");
  return text;
}

std::string_view DecimalSeparator(std::string_view languageCode) {
  for (std::string_view comma :
       {"ru_RU", "uk_UA", "de_DE", "es_ES", "fr_FR", "it_IT", "pl_PL", "pt_BR", "tr_TR"}) {
    if (languageCode == comma) return ",";
  }
  return ".";
}

std::string_view CurrentDecimalSeparator() {
  return DecimalSeparator(LocalizationManager::LoadedLanguage());
}
