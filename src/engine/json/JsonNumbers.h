#pragma once
// Numbers in JSON text. JSON has no NaN or infinities, so one rule holds for every writer: NaN is
// written as 0 and an infinity as the largest finite value of its type and sign; and for every
// reader: a number beyond the range of the type it is read into makes the text unreadable.
#include <cmath>
#include <limits>
#include <optional>
#include <string>

template <class F>
F FiniteForJson(F value) {
  if (std::isnan(value)) return F{0};
  if (std::isinf(value)) return std::copysign(std::numeric_limits<F>::max(), value);
  return value;
}

// The shortest decimal text that reads back as the same float, always with a fraction part
// ("0.0", "3.75", "0.1"), never with an exponent; NaN and infinities as FiniteForJson says.
void AppendFloatText(float value, std::string& out);

// The float that the decimal text of value meant, where value is that text read as a double;
// nothing if it lies outside the float range.
std::optional<float> FloatFromParsedDouble(double value);
