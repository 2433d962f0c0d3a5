/*
 * Checks that ParseJsonText gives a value up to kJsonMaxDepth levels and otherwise an empty result
 * with the reason in the error string.
 */
#include <gtest/gtest.h>

#include "engine/resources/JsonText.h"

TEST(JsonText, ParsesWithinTheDepthLimit) {
  std::string error;
  const auto json = ParseJsonText(R"({"a": [1, {"b": "c"}]})", &error);
  ASSERT_TRUE(json) << error;
  EXPECT_EQ((*json)["a"][1]["b"], "c");
  EXPECT_FALSE(ParseJsonText("{\"a\": ", &error));
  EXPECT_FALSE(error.empty());
}

TEST(JsonText, RefusesDeepNestingWithoutCrashing) {
  constexpr int kLevels = 100000;
  for (const char* brackets : {"[]", "{}"}) {
    std::string text;
    // Objects need a key at each level: two levels read {"k":{"k":0}}.
    for (int i = 0; i < kLevels; ++i) text += brackets[0] == '[' ? "[" : "{\"k\":";
    text += "0";
    text.append(kLevels, brackets[1]);
    std::string error;
    EXPECT_FALSE(ParseJsonText(text, &error)) << brackets;
    EXPECT_NE(error.find("nesting deeper"), std::string::npos) << error;
  }
  // No error string is asked for here; null is accepted.
  std::string ok(kJsonMaxDepth, '[');
  ok.append(kJsonMaxDepth, ']');
  EXPECT_TRUE(ParseJsonText(ok, nullptr)) << "the limit itself is allowed";
}
