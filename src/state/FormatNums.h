#pragma once
#include <array>
#include <string>
#include <string_view>

// The short form of money and reputation on the display: 1500 shows as "1.5 K".
class FormatNums {
 public:
  static constexpr std::array<std::string_view, 5> names{"", " K", " M", " B", " T"};

  // Rounds to a whole 32-bit float first, so large values move in float steps (999 999 999 shows
  // as 1 B). Negative values are never shortened.
  static std::string FormatNum(double number);
};
