#pragma once
#include <string>
#include <string_view>

// A number with a fraction as the game shows it, in a custom pattern of a whole part and up to
// six decimals, with the decimal separator of the player's language:
// - "#.##": at most two decimals, no trailing zeros, no digit before the separator when the whole
//   part is 0 (".5") and nothing at all for 0 (the task rows' times);
// - "0.##": the same with a digit before the separator, so 0 is "0" (a countdown's start);
// - "0.00": always two decimals (a running countdown).
// A '0' is a digit always written, a '#' one written only when it is not a leading or trailing
// zero. The value is rounded half away from zero at the last decimal of the pattern; a negative
// value that rounds to 0 loses its sign. NaN is "NaN", infinities "Infinity" and "-Infinity".
// A pattern of another shape is a programming error and throws std::invalid_argument.
std::string FormatDecimal(double value, std::string_view pattern, std::string_view separator);

// The decimal separator of one of the game's languages: a point in English, a comma in the
// other nine; a point for a code that is none of the game's.
std::string_view DecimalSeparator(std::string_view languageCode);

// The separator of the language whose table is loaded now; a point before any is.
std::string_view CurrentDecimalSeparator();
