#include "engine/json/JsonNumbers.h"

#include <charconv>

void AppendFloatText(float value, std::string& out) {
  value = FiniteForJson(value);
  // The fewest significant digits that read back as the same float ("d.ddde+XX"), laid out in
  // fixed notation. (Fixed notation straight from to_chars would print large floats with all the
  // digits of their exact value: 1e20 as 100000002004087734272.)
  char sci[32];
  const auto [sciEnd, ec] =
      std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
  const char* p = sci;
  if (*p == '-') out += *p++;
  char digits[16];
  int count = 0;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits[count++] = *p;
  }
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+'), sciEnd, exponent);
  if (exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out.append(digits, static_cast<std::size_t>(count));
  } else if (exponent + 1 >= count) {
    out.append(digits, static_cast<std::size_t>(count));
    out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    out += ".0";
  } else {
    out.append(digits, static_cast<std::size_t>(exponent + 1));
    out += '.';
    out.append(digits + exponent + 1, static_cast<std::size_t>(count - exponent - 1));
  }
}

// Whether the shortest text of f reads as exactly d.
static bool ShortestTextReadsAs(float f, double d) {
  std::string text;
  AppendFloatText(f, text);
  double back = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), back);
  return parsed.ec == std::errc() && back == d;
}

std::optional<float> FloatFromParsedDouble(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  float f = static_cast<float>(value);
  if (!std::isfinite(f)) return std::nullopt;
  if (static_cast<double>(f) != value) {
    // Decimal text -> double -> float rounds twice. That differs from rounding the text straight
    // to a float only when the double lies exactly halfway between two floats (the text was just
    // above or below the middle, and the double lost which). Of the two, take the one whose
    // shortest text reads as that double: the one the writer meant. (Among all floats this
    // happens for 7.038531e-26 and its negative.)
    const float other = std::nextafter(f, value > f ? std::numeric_limits<float>::infinity()
                                                    : -std::numeric_limits<float>::infinity());
    if (std::isfinite(other) && static_cast<double>(f) + static_cast<double>(other) == 2 * value &&
        !ShortestTextReadsAs(f, value) && ShortestTextReadsAs(other, value)) {
      f = other;
    }
  }
  return f;
}
