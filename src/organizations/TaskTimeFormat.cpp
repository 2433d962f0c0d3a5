#include "organizations/TaskTimeFormat.h"

#include <cmath>
#include <cstdio>

std::string FormatTaskTime(float seconds) {
  if (std::isnan(seconds)) return "NaN";
  const double value = std::fabs(static_cast<double>(seconds));
  const bool negative = std::signbit(seconds);
  if (std::isinf(value)) return negative ? "-Infinity" : "Infinity";
  char digits[64];
  // Every float this large is whole, and too large for the cents to fit a long long.
  if (value >= 1e15) {
    std::snprintf(digits, sizeof digits, "%s%.0f", negative ? "-" : "", value);
    return digits;
  }
  // A float times 100 is exact in a double, so the rounding sees the value itself.
  const long long cents = std::llround(value * 100);
  if (cents == 0) return "";
  std::string text = negative ? "-" : "";
  if (cents >= 100) text += std::to_string(cents / 100);
  const long long fraction = cents % 100;
  if (fraction != 0) {
    std::snprintf(digits, sizeof digits, ".%02lld", fraction);
    std::string part = digits;
    if (part.back() == '0') part.pop_back();
    text += part;
  }
  return text;
}
