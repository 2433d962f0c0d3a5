// The web build's to_chars and from_chars must give the standard's text exactly: saves and
// scenario transcripts compare byte for byte. Here they run beside the standard ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/compat/FloatCharconv.h"

// Formats one value with both implementations and compares error code and text. The extra
// arguments go unchanged to both, so one helper serves the plain, the format and the precision
// overloads. A failed ASSERT leaves only this helper, and the caller goes on with its next value.
template <class F, class... Format>
static void ExpectSameText(F value, Format... format) {
  // Large enough for the longest text asked for here: 5e-324 in fixed form takes 326 characters.
  char ours[512], theirs[512];
  const auto a = FloatToChars(ours, ours + sizeof ours, value, format...);
  const auto b = std::to_chars(theirs, theirs + sizeof theirs, value, format...);
  ASSERT_EQ(a.ec, b.ec);
  // to_chars writes no terminating zero, so the strings are built from the returned end pointers.
  EXPECT_EQ(std::string(ours, a.ptr), std::string(theirs, b.ptr)) << value;
}

// Signed zeros, the smallest subnormal and normal values, the largest value and both infinities.
// Others sit where the plain form changes its notation: it takes the shorter text, and fixed on a
// tie. So 0.001 stays "0.001", as long as "1e-03", while 0.0001 becomes "1e-04". 9007199254740993
// is 2^53 + 1, which a double cannot hold, and is stored as 9007199254740992.
static const double kEdgeDoubles[] = {0.0,
                                      -0.0,
                                      1.0,
                                      -1.5,
                                      0.1,
                                      0.001,
                                      0.0001,
                                      123456.0,
                                      1e15,
                                      1e16,
                                      1e20,
                                      1e21,
                                      1e22,
                                      123456789012345680.0,
                                      5e-324,
                                      2.2250738585072014e-308,
                                      1.7976931348623157e308,
                                      9007199254740993.0,
                                      0.30000000000000004,
                                      299792458.0,
                                      1e-7,
                                      std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity()};

// The same kinds of edges for float: 1e-45 is the smallest subnormal, 3.4028235e38 the largest
// value, and 16777217 is 2^24 + 1, which is stored as 16777216.
static const float kEdgeFloats[] = {0.0f,        -0.0f,         1.0f,    0.1f,  0.5f,
                                    1e20f,       3.4028235e38f, 1e-45f,  1e-7f, 16777216.0f,
                                    16777217.0f, 100.25f,       -42.125f};

TEST(FloatCharconvTest, ShortestTextMatchesTheStandardAtTheEdges) {
  for (const double d : kEdgeDoubles) {
    ExpectSameText(d);
    ExpectSameText(d, std::chars_format::scientific);
    ExpectSameText(d, std::chars_format::fixed);
  }
  for (const float f : kEdgeFloats) {
    ExpectSameText(f);
    ExpectSameText(f, std::chars_format::scientific);
    ExpectSameText(f, std::chars_format::fixed);
  }
}

TEST(FloatCharconvTest, ShortestTextMatchesTheStandardForRandomBitPatterns) {
  // The fixed seed gives the same sequence on each run, so a failure can be repeated.
  std::mt19937_64 bits(7);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t b = bits();
    double d;
    std::memcpy(&d, &b, sizeof d);
    float f;
    // The float takes the low 32 bits of the same random number.
    const auto b32 = static_cast<std::uint32_t>(b);
    std::memcpy(&f, &b32, sizeof f);
    // False only for NaN, which random bits can produce and which is left out of the comparison.
    if (d == d) ExpectSameText(d);
    if (f == f) {
      ExpectSameText(f);
      ExpectSameText(f, std::chars_format::scientific);
    }
  }
}

TEST(FloatCharconvTest, PrecisionMatchesTheStandard) {
  // 999999.5 tests rounding that carries through all the digits: with six significant digits it
  // becomes 1000000, which the general format writes as "1e+06". 2.5e-10 with three fixed decimals
  // is down to "0.000".
  for (const double d : {0.0, 1.0, 999999.5, 1234.5678, 1e300, 2.5e-10, -7.0}) {
    ExpectSameText(d, std::chars_format::scientific, 14);
    ExpectSameText(d, std::chars_format::fixed, 3);
    ExpectSameText(d, std::chars_format::general, 6);
  }
}

TEST(FloatCharconvTest, TooSmallABufferIsReported) {
  // "123.25" needs six characters. On overflow the returned pointer must be the end of the buffer,
  // as the standard has it.
  char buf[3];
  const auto r = FloatToChars(buf, buf + sizeof buf, 123.25);
  EXPECT_EQ(r.ec, std::errc::value_too_large);
  EXPECT_EQ(r.ptr, buf + sizeof buf);
}

TEST(FloatCharconvTest, ParsingMatchesTheStandard) {
  // Besides plain numbers these hold values out of range both ways, texts with no number at all,
  // and numbers with a tail: "12abc" stops after two characters and "1e" after one, as the
  // exponent has no digits. 2e-324 is less than half the smallest subnormal, 5e-324 is that
  // subnormal.
  const char* texts[] = {"0",
                         "-0",
                         "1.5",
                         "0.1",
                         "1e400",
                         "-1e400",
                         "1e-400",
                         "5e-324",
                         "2e-324",
                         "1e",
                         "abc",
                         "-",
                         ".5",
                         "12abc",
                         "1.7976931348623157e308",
                         "123456789012345678901234567890"};
  for (const char* text : texts) {
    // Both start from the same unlikely value, so a parser that writes a result where the other
    // leaves it alone is noticed.
    double ours = -99, theirs = -99;
    const auto a = FloatFromChars(text, text + std::strlen(text), ours);
    const auto b = std::from_chars(text, text + std::strlen(text), theirs);
    EXPECT_EQ(a.ec, b.ec) << text;
    EXPECT_EQ(a.ptr - text, b.ptr - text) << text;
    // Compares the bytes because == would take -0.0 and 0.0 for equal.
    EXPECT_EQ(std::memcmp(&ours, &theirs, sizeof ours), 0) << text << " " << ours << " " << theirs;
  }
}
