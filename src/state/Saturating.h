#pragma once
#include <cstdint>
#include <limits>

// Money and reputation are signed 32-bit numbers of the save record. Every change of them goes
// through these two helpers, so that no sum, however large, wraps around: the result stops at the
// 32-bit limits instead.
constexpr std::int32_t AddSaturated(std::int32_t value, std::int64_t delta) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  // Room above and below value; both fit in 64 bits, so nothing here can overflow.
  if (delta >= kMax - value) return static_cast<std::int32_t>(kMax);
  if (delta <= kMin - value) return static_cast<std::int32_t>(kMin);
  return static_cast<std::int32_t>(value + delta);
}

// value - amount, saturating at the 32-bit limits (also for the most negative 64-bit amount).
constexpr std::int32_t SubtractSaturated(std::int32_t value, std::int64_t amount) {
  if (amount == std::numeric_limits<std::int64_t>::min()) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return AddSaturated(value, -amount);
}
