#include "state/FormatNums.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

// Nearest whole number with halves to the even neighbour, the half added in float arithmetic as
// the display has always done it; whole values come back unchanged.
static float RoundToWhole(float x) {
  if (std::trunc(x) == x) return x;
  float lower = std::floor(x + 0.5f);
  if (x == lower - 0.5f && std::fmod(lower, 2.0f) != 0) lower -= 1.0f;
  return std::copysign(lower, x);
}

static float ToFloat(double number) {
  if (std::isnan(number)) return std::numeric_limits<float>::quiet_NaN();
  // Out of float range the conversion is undefined; infinity is what it means.
  if (std::fabs(number) > FLT_MAX) {
    const float infinity = std::numeric_limits<float>::infinity();
    return number > 0 ? infinity : -infinity;
  }
  return static_cast<float>(number);
}

// The decimal digits of a positive finite value, taken to 15 significant digits, and the number
// of those digits that stand before the point (zero or negative below 1, more than the digits
// themselves for large values).
struct DecimalDigits {
  char digits[17];
  int count = 0;
  int point = 0;
};

static DecimalDigits SignificantDigits(double positive) {
  char buf[32];
  const auto written =
      std::to_chars(buf, buf + sizeof buf, positive, std::chars_format::scientific, 14);
  DecimalDigits d;
  const char* p = buf;
  for (; p < written.ptr && *p != 'e'; ++p) {
    if (*p != '.') d.digits[d.count++] = *p;
  }
  ++p;  // 'e'
  if (*p == '+') ++p;
  int exponent = 0;
  std::from_chars(p, written.ptr, exponent);
  d.point = exponent + 1;
  return d;
}

// Two decimals, halves away from zero, applied to the digits themselves so that a value such as
// 1.005 (just below it in binary) rounds up as its decimal form says.
static void RoundToTwoDecimals(DecimalDigits& d) {
  const int keep = d.point + 2;
  if (keep >= d.count) return;
  if (keep < 0) {
    d.count = 0;
    return;
  }
  const bool up = d.digits[keep] >= '5';
  d.count = keep;
  if (!up) return;
  int i = keep - 1;
  for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
  if (i >= 0) {
    ++d.digits[i];
    return;
  }
  // Carried past the first digit: 9.999 became 10.00.
  for (int k = d.count; k > 0; --k) d.digits[k] = d.digits[k - 1];
  d.digits[0] = '1';
  ++d.count;
  ++d.point;
}

static char DigitAt(const DecimalDigits& d, int index) {
  return index >= 0 && index < d.count ? d.digits[index] : '0';
}

// The custom pattern "#.##": no group separators, trailing zeros and a bare point dropped.
static void AppendTwoDecimalPattern(double v, std::string& out) {
  DecimalDigits d = SignificantDigits(std::fabs(v));
  RoundToTwoDecimals(d);
  char fraction[2] = {DigitAt(d, d.point), DigitAt(d, d.point + 1)};
  int fractionLength = fraction[1] != '0' ? 2 : fraction[0] != '0' ? 1 : 0;
  bool allZero = fractionLength == 0;
  for (int i = 0; i < d.count && i < d.point && allZero; ++i) allZero = d.digits[i] == '0';
  if (allZero) {
    out += '0';
    return;
  }
  if (std::signbit(v)) out += '-';
  if (d.point <= 0) {
    out += '0';
  } else {
    for (int i = 0; i < d.point; ++i) out += DigitAt(d, i);
  }
  if (fractionLength > 0) {
    out += '.';
    out.append(fraction, static_cast<std::size_t>(fractionLength));
  }
}

// The same pattern for a whole number below 10^15 divided by 1000^thousands, in integers: the
// quotient has at most 15 significant digits, so the 15-digit step gives it back exactly and the
// halves can be decided on the remainder.
static void AppendScaledWhole(long long whole, int thousands, std::string& out) {
  char buf[24];
  if (whole < 0) {
    out += '-';
    whole = -whole;
  }
  long long scale = 1;
  for (int k = 0; k < thousands; ++k) scale *= 1000;
  long long units = whole / scale;
  long long cents = ((whole % scale) * 200 + scale) / (2 * scale);
  if (cents == 100) {
    ++units;
    cents = 0;
  }
  out.append(buf, std::to_chars(buf, buf + sizeof buf, units).ptr);
  if (cents == 0) return;
  out += '.';
  out += static_cast<char>('0' + cents / 10);
  if (cents % 10 != 0) out += static_cast<char>('0' + cents % 10);
}

std::string FormatNums::FormatNum(double number) {
  if (number == 0) return "0";
  const float whole = RoundToWhole(ToFloat(number));
  if (std::isnan(whole)) return "NaN";
  if (std::isinf(whole)) return whole > 0 ? "\u221E" : "-\u221E";
  double v = whole;
  std::size_t i = 0;
  while (i + 1 < names.size() && v >= 1000) {
    v /= 1000;
    ++i;
  }
  std::string out;
  if (std::fabs(whole) < 1e15) {
    AppendScaledWhole(static_cast<long long>(whole), static_cast<int>(i), out);
  } else {
    AppendTwoDecimalPattern(v, out);
  }
  out += names[i];
  return out;
}
