/*
 * Pins the exact text FormatTaskTime gives for ordinary, tiny, negative and huge times.
 */
#include <gtest/gtest.h>

#include "organizations/TaskTimeFormat.h"

TEST(TaskTimeFormat, AtMostTwoDecimalsWithoutTrailingZerosOrALeadingZero) {
  struct Case {
    float seconds;
    const char* text;
  };
  // As a float 1.005f lies just under 1.005, so it rounds down to "1".
  for (const Case& c : {Case{0, ""}, Case{0.004f, ""}, Case{0.5f, ".5"}, Case{0.05f, ".05"},
                        Case{12.5f, "12.5"}, Case{12.1f, "12.1"}, Case{30, "30"}, Case{2.999f, "3"},
                        Case{1.005f, "1"}, Case{12.345f, "12.35"}, Case{100.25f, "100.25"},
                        Case{-0.5f, "-.5"}, Case{1e20f, "100000002004087734272"}}) {
    EXPECT_EQ(FormatTaskTime(c.seconds), c.text) << c.seconds;
  }
}
