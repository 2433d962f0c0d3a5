/*
 * Checks how numbers become text for the player: the pattern decides which digits stay, and the
 * language code decides the separator. Formatting takes the separator as an argument, so the two
 * parts are tested alone first and then together for each language.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "frontend/DecimalFormat.h"
#include "frontend/LanguageCodes.h"

TEST(DecimalFormat, PatternsRoundHalfAwayAndDropWhatTheyMayDrop) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  };
  // Float literals widen to double with their error, and rounding works on that value: 12.345f is
  // slightly above 12.345 and gives 12.35, while 1.005f is slightly below and gives 1.00. A
  // negative value that rounds to zero loses its minus sign, and "#.##" then leaves no text at
  // all.
  for (const Case& c : {
           Case{0, "#.##", ""},
           {0.004f, "#.##", ""},
           {0.5f, "#.##", ".5"},
           {0.05f, "#.##", ".05"},
           {12.5f, "#.##", "12.5"},
           {12.1f, "#.##", "12.1"},
           {30, "#.##", "30"},
           {2.999f, "#.##", "3"},
           {1.005f, "#.##", "1"},  // just below 1.005 as a float
           {12.345f, "#.##", "12.35"},
           {100.25f, "#.##", "100.25"},
           {-0.5f, "#.##", "-.5"},
           {-0.001f, "#.##", ""},
           {1e20f, "#.##", "100000002004087734272"},
           {0, "0.##", "0"},
           {10, "0.##", "10"},
           {7.5f, "0.##", "7.5"},
           {0.25f, "0.##", "0.25"},
           {0, "0.00", "0.00"},
           {1.005f, "0.00", "1.00"},
           {9.48f, "0.00", "9.48"},
           {-0.004f, "0.00", "0.00"},
           {-0.016f, "0.00", "-0.02"},
           {10, "0.00", "10.00"},
           {1e20f, "0.00", "100000002004087734272.00"},
           {3, "0", "3"},
           {2.5, "0", "3"},
       }) {
    EXPECT_EQ(FormatDecimal(c.value, c.pattern, "."), c.text) << c.value << " " << c.pattern;
  }
  // Values that are not finite ignore both pattern and separator.
  EXPECT_EQ(FormatDecimal(std::nan(""), "0.00", ","), "NaN");
  EXPECT_EQ(FormatDecimal(-HUGE_VAL, "#.##", ","), "-Infinity");
  // A pattern outside the supported forms throws instead of giving a wrong text.
  for (const char* bad : {"", "##.##", "0.#0", "x.00", "0.0000000"}) {
    EXPECT_THROW(FormatDecimal(1, bad, "."), std::invalid_argument) << bad;
  }
}

// The countdown, a task row's time and a time in each of the game's languages.
TEST(DecimalFormat, EachLanguageItsSeparator) {
  struct Case {
    const char* code;
    const char* countdown;  // 9.48 s left
    const char* taskTime;   // 12.5 of 30 s
  };
  const Case cases[] = {
      {"en_US", "9.48", "12.5"}, {"ru_RU", "9,48", "12,5"}, {"uk_UA", "9,48", "12,5"},
      {"de_DE", "9,48", "12,5"}, {"es_ES", "9,48", "12,5"}, {"fr_FR", "9,48", "12,5"},
      {"it_IT", "9,48", "12,5"}, {"pl_PL", "9,48", "12,5"}, {"pt_BR", "9,48", "12,5"},
      {"tr_TR", "9,48", "12,5"},
  };
  // A language added to the code list without a row here fails at this line.
  ASSERT_EQ(std::size(cases), kLanguageCodes.size());
  for (const Case& c : cases) {
    EXPECT_TRUE(IsLanguageCode(c.code)) << c.code;
    const std::string_view separator = DecimalSeparator(c.code);
    EXPECT_EQ(FormatDecimal(9.48f, "0.00", separator), c.countdown) << c.code;
    EXPECT_EQ(FormatDecimal(12.5f, "#.##", separator), c.taskTime) << c.code;
    // The pattern drops the leading zero, so the text begins with the separator itself.
    EXPECT_EQ(FormatDecimal(0.5f, "#.##", separator), std::string(separator) + "5") << c.code;
  }
  // An unknown or empty code falls back to the point.
  EXPECT_EQ(DecimalSeparator("xx_XX"), ".");
  EXPECT_EQ(DecimalSeparator(""), ".");
}
