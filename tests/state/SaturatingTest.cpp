/*
 * Checks that adding a 64-bit delta to a 32-bit value, or subtracting one, stops at the 32-bit
 * limits instead of wrapping round.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "state/Saturating.h"

TEST(SaturatingTest, SumsStopAtThe32BitLimits) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
  struct Case {
    std::int32_t value;
    std::int64_t delta;
    std::int32_t sum;
  };
  // The limits are met exactly as well as passed: kMin plus 4294967295 is just kMax. That distance
  // is computed in 64 bits because it does not fit in 32.
  for (const Case& c :
       {Case{5, -10, -5}, Case{-15, 15, 0}, Case{100, 0, 100}, Case{kMax - 1, 1, kMax},
        Case{kMax, 1, kMax}, Case{kMax, kMax64, kMax}, Case{kMin + 1, -1, kMin},
        Case{kMin, -1, kMin}, Case{kMin, kMin64, kMin}, Case{kMax, kMin64, kMin},
        Case{kMin, kMax64, kMax}, Case{kMin, static_cast<std::int64_t>(kMax) - kMin, kMax},
        Case{0, 3000000000LL, kMax}, Case{0, -3000000000LL, kMin}}) {
    EXPECT_EQ(AddSaturated(c.value, c.delta), c.sum) << c.value << " + " << c.delta;
  }
  EXPECT_EQ(SubtractSaturated(10, 25), -15);
  EXPECT_EQ(SubtractSaturated(kMin, 1), kMin);
  EXPECT_EQ(SubtractSaturated(kMax, -1), kMax);
  // Negating kMin64 would overflow, so a subtraction cannot simply add the negated delta.
  EXPECT_EQ(SubtractSaturated(0, kMin64), kMax);
  EXPECT_EQ(SubtractSaturated(kMin, kMax64), kMin);
  // The sum must also work in a constant expression.
  static_assert(AddSaturated(kMax, 1) == kMax);
}
