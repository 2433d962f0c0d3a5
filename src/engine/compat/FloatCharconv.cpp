/*
 * Turns floating-point numbers into text and back in the manner of std::to_chars and
 * std::from_chars. Without a precision, Shortest takes the digits from dragonbox, lays them out in
 * a local buffer in one or both notations, and Put copies the result if it fits. With a precision,
 * snprintf does the formatting. Reading goes through Parse, which runs fast_float and then sorts
 * real infinities and zeros from numbers the type cannot hold.
 */
#include "engine/compat/FloatCharconv.h"

#include <dragonbox/dragonbox.h>
#include <fast_float/fast_float.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

// A value's shortest digits: value = digits x 10^exponent, digits without trailing zeros.
struct ShortestDigits {
  char digits[24];
  int count = 0;
  int exponent = 0;
};

// Takes a finite value that is not negative: Shortest deals with the sign, NaN and infinity first,
// and zero is answered here because dragonbox does not accept it. 0.25 gives the digits 25 and the
// exponent -2.
template <class F>
static ShortestDigits ShortestOf(F positive) {
  ShortestDigits d;
  if (positive == 0) {
    d.digits[0] = '0';
    d.count = 1;
    return d;
  }
  const auto decimal = jkj::dragonbox::to_decimal(positive);
  // The remainders come out last digit first (25 as 5, then 2), so they are gathered here and
  // turned round below. A double needs at most 17 digits.
  char reversed[24];
  auto significand = decimal.significand;
  int n = 0;
  while (significand > 0) {
    reversed[n++] = static_cast<char>('0' + significand % 10);
    significand /= 10;
  }
  for (int i = 0; i < n; ++i) d.digits[i] = reversed[n - 1 - i];
  d.count = n;
  d.exponent = decimal.exponent;
  return d;
}

// The text in fixed notation: the digits, with zeros and the point where they belong.
static int FixedText(const ShortestDigits& d, char* out) {
  int at = 0;
  if (d.exponent >= 0) {
    std::memcpy(out, d.digits, static_cast<std::size_t>(d.count));
    at = d.count;
    if (!(d.count == 1 && d.digits[0] == '0')) {
      for (int i = 0; i < d.exponent; ++i) out[at++] = '0';
    }
    return at;
  }
  // 12.5 is 125 with exponent -1, so whole is 2 and the point falls after 12. 0.00125 is 125 with
  // exponent -5, so whole is -2 and two zeros go between the point and the digits.
  const int whole = d.count + d.exponent;  // digits before the point
  if (whole > 0) {
    std::memcpy(out, d.digits, static_cast<std::size_t>(whole));
    at = whole;
    out[at++] = '.';
    std::memcpy(out + at, d.digits + whole, static_cast<std::size_t>(d.count - whole));
    return at + d.count - whole;
  }
  out[at++] = '0';
  out[at++] = '.';
  for (int i = 0; i < -whole; ++i) out[at++] = '0';
  std::memcpy(out + at, d.digits, static_cast<std::size_t>(d.count));
  return at + d.count;
}

// The text in scientific notation: d.ddde+XX, at least two digits of exponent.
static int ScientificText(const ShortestDigits& d, char* out) {
  int at = 0;
  out[at++] = d.digits[0];
  if (d.count > 1) {
    out[at++] = '.';
    std::memcpy(out + at, d.digits + 1, static_cast<std::size_t>(d.count - 1));
    at += d.count - 1;
  }
  // The point moves to just after the first digit, which raises the exponent by the digits behind
  // it: 125 with exponent -1 becomes 1.25e+01, as -1 + 3 - 1 = 1.
  const int exponent = d.digits[0] == '0' ? 0 : d.exponent + d.count - 1;
  out[at++] = 'e';
  out[at++] = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude >= 100) out[at++] = static_cast<char>('0' + magnitude / 100);
  out[at++] = static_cast<char>('0' + magnitude / 10 % 10);
  out[at++] = static_cast<char>('0' + magnitude % 10);
  return at;
}

// All or nothing: when the text does not fit, the range is left untouched and the result points to
// last. No terminating null is written.
static std::to_chars_result Put(char* first, char* last, const char* text, int length) {
  if (last - first < length) return {last, std::errc::value_too_large};
  std::memcpy(first, text, static_cast<std::size_t>(length));
  return {first + length, std::errc()};
}

template <class F>
static std::to_chars_result Shortest(char* first, char* last, F value, std::chars_format format) {
  char text[400];  // the longest: fixed notation of the smallest double
  int length = 0;
  // The sign bit is read instead of comparing with 0, so -0.0 keeps its minus, and so does a NaN
  // with the bit set.
  if (std::signbit(value)) text[length++] = '-';
  if (std::isnan(value)) {
    std::memcpy(text + length, "nan", 3);
    return Put(first, last, text, length + 3);
  }
  if (std::isinf(value)) {
    std::memcpy(text + length, "inf", 3);
    return Put(first, last, text, length + 3);
  }
  const ShortestDigits d = ShortestOf(std::fabs(value));
  // A whole number in fixed notation shows its exact value: the digits past the shortest ones
  // are not zeros (2^40 as 1099511627776).
  const auto exactWhole = [&] {
    // The value goes in with its sign, so this writes from the start of text, over any minus
    // already there.
    const int n = std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return Put(first, last, text, n);
  };
  if (format == std::chars_format::fixed) {
    if (d.exponent > 0) return exactWhole();
    return Put(first, last, text, length + FixedText(d, text + length));
  }
  if (format == std::chars_format::scientific) {
    return Put(first, last, text, length + ScientificText(d, text + length));
  }
  char fixed[400], scientific[64];
  const int fixedLength = FixedText(d, fixed);
  const int scientificLength = ScientificText(d, scientific);
  // The sign is left out of both lengths, as it would add the same to each. 1000 takes 4
  // characters against 5 for 1e+03 and stays fixed; 100000 takes 6 against 5 for 1e+05 and turns
  // scientific.
  if (fixedLength <= scientificLength) {
    if (d.exponent > 0) return exactWhole();
    std::memcpy(text + length, fixed, static_cast<std::size_t>(fixedLength));
    return Put(first, last, text, length + fixedLength);
  }
  std::memcpy(text + length, scientific, static_cast<std::size_t>(scientificLength));
  return Put(first, last, text, length + scientificLength);
}

std::to_chars_result FloatToChars(char* first, char* last, double value) {
  return Shortest(first, last, value, std::chars_format::general);
}
// The value stays a float down to dragonbox, so 0.1f gives 0.1; widened to double first, it would
// give 0.10000000149011612.
std::to_chars_result FloatToChars(char* first, char* last, float value) {
  return Shortest(first, last, value, std::chars_format::general);
}
std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format) {
  return Shortest(first, last, value, format);
}
std::to_chars_result FloatToChars(char* first, char* last, float value, std::chars_format format) {
  return Shortest(first, last, value, format);
}

std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format,
                                  int precision) {
  if (precision < 0) precision = 6;
  const char* pattern = format == std::chars_format::fixed        ? "%.*f"
                        : format == std::chars_format::scientific ? "%.*e"
                                                                  : "%.*g";
  // The text may be long (fixed notation of 1e308); it is made first, then copied if it fits.
  char small[128];
  // snprintf returns the full length even when it had to cut the text, so n tells whether small
  // holds all of it: up to 127 characters and the null.
  const int n = std::snprintf(small, sizeof small, pattern, precision, value);
  if (n < 0) return {last, std::errc::value_too_large};
  if (n < static_cast<int>(sizeof small)) return Put(first, last, small, n);
  if (last - first <= n) return {last, std::errc::value_too_large};
  std::snprintf(first, static_cast<std::size_t>(n) + 1, pattern, precision, value);
  return {first + n, std::errc()};
}

template <class F>
static std::from_chars_result Parse(const char* first, const char* last, F& value,
                                    std::chars_format format) {
  fast_float::chars_format fmt = fast_float::chars_format::general;
  if (format == std::chars_format::fixed) fmt = fast_float::chars_format::fixed;
  if (format == std::chars_format::scientific) fmt = fast_float::chars_format::scientific;
  // Parsed into a local, so that value keeps its old content on every error return.
  F parsed = 0;
  const fast_float::from_chars_result r = fast_float::from_chars(first, last, parsed, fmt);
  if (r.ec != std::errc()) return {r.ptr, r.ec};
  // The standard form reports a number too large or too small for the type, and keeps value.
  if (std::isinf(parsed)) {
    // Infinity is a proper result only when the text spells it: after an optional minus, "inf"
    // starts with an i, while an overflowing 1e999 starts with a digit.
    const char* p = first;
    if (*p == '-') ++p;
    if (p < r.ptr && (*p == 'i' || *p == 'I')) {
      value = parsed;
      return {r.ptr, std::errc()};
    }
    return {r.ptr, std::errc::result_out_of_range};
  }
  // A zero whose mantissa has a digit other than 0 is an underflow: 1e-999 is out of range, while
  // 0.00 and 0e5 are true zeros. The scan stops at the exponent because its digits say nothing
  // about that.
  if (parsed == 0) {
    for (const char* p = first; p < r.ptr && *p != 'e' && *p != 'E'; ++p) {
      if (*p >= '1' && *p <= '9') return {r.ptr, std::errc::result_out_of_range};
    }
  }
  value = parsed;
  return {r.ptr, std::errc()};
}

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value,
                                      std::chars_format format) {
  return Parse(first, last, value, format);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value,
                                      std::chars_format format) {
  return Parse(first, last, value, format);
}
