#pragma once
#include <charconv>

// Floating-point to_chars and from_chars for a standard library that lacks them (the web build's
// libc++ 13), with the standard's output digit for digit, so that saves, scenario transcripts
// and number texts are the same in every build. The web build includes this header first in
// every file; elsewhere the functions stand beside the standard ones (and are tested against
// them).

// The fewest digits that read back as the value, in fixed or scientific notation, whichever is
// shorter (fixed on a tie): std::to_chars(first, last, value).
std::to_chars_result FloatToChars(char* first, char* last, double value);
std::to_chars_result FloatToChars(char* first, char* last, float value);
// The fewest digits in the given notation (general: the plain form above).
std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format);
std::to_chars_result FloatToChars(char* first, char* last, float value, std::chars_format format);
// A given precision, as printf's %.*f, %.*e, %.*g do.
std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format,
                                  int precision);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value,
                                      std::chars_format format = std::chars_format::general);
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value,
                                      std::chars_format format = std::chars_format::general);

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
namespace std {
inline to_chars_result to_chars(char* first, char* last, double value) {
  return FloatToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
  return FloatToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
  return FloatToChars(first, last, value, format);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
  return FloatToChars(first, last, value, format);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
  return FloatToChars(first, last, value, format, precision);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
  return FloatFromChars(first, last, value, format);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
  return FloatFromChars(first, last, value, format);
}
}  // namespace std
#endif
