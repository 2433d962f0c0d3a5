/*
 * Pins the exact text FormatNum gives for a double. The expected values show the order of its
 * steps: the input is rounded to a whole number, narrowed to float, and only then tested for sign
 * and size. Negatives therefore print in full, while positives from a thousand up are shortened
 * with K, M, B or T.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "state/FormatNums.h"

struct FormatCase {
  double input;
  const char* output;
};

TEST(FormatNums, ShortensByThousandsWithTwoDecimals) {
  const FormatCase cases[] = {
      {0, "0"},         {7, "7"},           {999, "999"},           {1000, "1 K"},
      {1005, "1.01 K"}, {1234, "1.23 K"},   {1500, "1.5 K"},        {999999, "1000 K"},
      {1000000, "1 M"}, {999999999, "1 B"}, {2147483647, "2.15 B"}, {-1, "-1"},
      {-1500, "-1500"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatNums::FormatNum(c.input), c.output) << "input " << c.input;
  }
}

TEST(FormatNums, NegativeValuesStayInFull) {
  EXPECT_EQ(FormatNums::FormatNum(INT_MIN), "-2147483648");
  EXPECT_EQ(FormatNums::FormatNum(-999999999), "-1000000000") << "float step before the sign test";
  EXPECT_EQ(FormatNums::FormatNum(-1000000), "-1000000");
}

TEST(FormatNums, HalvesRoundAwayFromZeroOnTheDecimalForm) {
  // 1.015 and 2.675 lie just below the half in binary; the 15-digit step puts them on it.
  EXPECT_EQ(FormatNums::FormatNum(1015), "1.02 K");
  EXPECT_EQ(FormatNums::FormatNum(2675), "2.68 K");
  EXPECT_EQ(FormatNums::FormatNum(1004), "1 K");
  EXPECT_EQ(FormatNums::FormatNum(1050), "1.05 K");
  // 999.995 rounds up to 1000 after the suffix has been chosen, hence "1000 K" and not "1 M".
  EXPECT_EQ(FormatNums::FormatNum(999995), "1000 K");
  // From 2^23 up floats lie 1 apart, so 8394999 + 0.5 would tie to the even 8395000 and print as
  // 8.4 M.
  EXPECT_EQ(FormatNums::FormatNum(8394999), "8.39 M") << "whole floats are not moved by the half";
}

TEST(FormatNums, TrillionsIsTheLastSuffix) {
  // Powers of two, so that the float step leaves them as they are.
  EXPECT_EQ(FormatNums::FormatNum(1099511627776.0), "1.1 T");
  EXPECT_EQ(FormatNums::FormatNum(1125899906842624.0), "1125.9 T");
  // The float nearest to 1e12 is 999999995904, which still counts in billions.
  EXPECT_EQ(FormatNums::FormatNum(1e12), "1000 B") << "1e12 is just below it as a float";
}

TEST(FormatNums, FractionsRoundToTheEvenWholeNumberFirst) {
  EXPECT_EQ(FormatNums::FormatNum(2.5), "2");
  EXPECT_EQ(FormatNums::FormatNum(3.5), "4");
  EXPECT_EQ(FormatNums::FormatNum(-2.5), "-2");
  // 1499.5 ties to the even 1500 before it is shortened.
  EXPECT_EQ(FormatNums::FormatNum(1499.5), "1.5 K");
  EXPECT_EQ(FormatNums::FormatNum(0.3), "0")
      << "a value that rounds to nothing still shows a digit";
  EXPECT_EQ(FormatNums::FormatNum(-0.3), "0");
}

TEST(FormatNums, OutOfFloatRangeDoesNotOverflow) {
  EXPECT_EQ(FormatNums::FormatNum(1e300), "\u221E");
  EXPECT_EQ(FormatNums::FormatNum(-1e300), "-\u221E");
}
