/*
 * Tests the JSON text parser: what it accepts, how it types numbers and what it says when it
 * refuses. A failed parse gives a result that tests as false and puts the reason in an error
 * string, for which a caller may pass null.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonText.h"

TEST(JsonText, ParsesWithinTheDepthLimit) {
  std::string error;
  const auto json = ParseJsonText(R"({"a": [1, {"b": "c"}]})", &error);
  ASSERT_TRUE(json) << error;
  EXPECT_EQ((*json)["a"][1]["b"], "c");
  EXPECT_FALSE(ParseJsonText("{\"a\": ", &error));
  EXPECT_FALSE(error.empty());
}

TEST(JsonText, RefusesDeepNestingWithoutCrashing) {
  // A parser that recursed once for each level could run out of stack at this depth, so the limit
  // has to stop it first.
  constexpr int kLevels = 100000;
  for (const char* brackets : {"[]", "{}"}) {
    std::string text;
    // An object needs a key at each level, so "{}" gives {"k":{"k":0}} and so on, well formed but
    // for its depth.
    for (int i = 0; i < kLevels; ++i) text += brackets[0] == '[' ? "[" : "{\"k\":";
    text += "0";
    text.append(kLevels, brackets[1]);
    std::string error;
    EXPECT_FALSE(ParseJsonText(text, &error)) << brackets;
    EXPECT_NE(error.find("nesting deeper"), std::string::npos) << error;
  }
  std::string ok(kJsonMaxDepth, '[');
  ok.append(kJsonMaxDepth, ']');
  EXPECT_TRUE(ParseJsonText(ok, nullptr)) << "the limit itself is allowed";
}

// The document a text reads as: numbers typed as a parsed document types them.
TEST(JsonText, TypesNumbersAndMembersAsAParsedDocument) {
  std::string error;
  // The leading three bytes are a UTF-8 byte order mark, which is skipped. The value of big is
  // 2^64, one more than an unsigned 64-bit integer holds, so it becomes a float.
  const auto json = ParseJsonText(
      "\xEF\xBB\xBF{\"u\":5,\"i\":-5,\"big\":18446744073709551616,\"f\":2.5,\"e\":1e2,"
      "\"a\":2,\"b\":[true,null,\"\\u00e9\"]}",
      &error);
  ASSERT_TRUE(json) << error;
  EXPECT_TRUE((*json)["u"].is_number_unsigned());
  EXPECT_TRUE((*json)["i"].is_number_integer() && !(*json)["i"].is_number_unsigned());
  EXPECT_TRUE((*json)["big"].is_number_float());
  EXPECT_TRUE((*json)["e"].is_number_float());
  EXPECT_EQ((*json)["f"], 2.5);
  // Members keep their written order, with a after e, and 1e2 stays a float and prints as 100.0.
  EXPECT_EQ(json->dump(), R"({"u":5,"i":-5,"big":1.8446744073709552e+19,"f":2.5,"e":100.0,"a":2,)"
                          R"("b":[true,null,"é"]})");

  // Offsets count bytes from 0: in {"x":1} 2 the stray 2 is at byte 8.
  const std::pair<const char*, const char*> unreadable[] = {
      {R"({"x":1e400})", "1e400 is outside the range of a number"},
      {R"({"x":1} 2)", "parse error at byte 8: text after the value"},
      {"", "parse error at byte 0: the text ends where a value belongs"},
      {"{\"x\":\"\xff\"}", "parse error at byte 6: a string that is not UTF-8"},
  };
  for (const auto& [text, message] : unreadable) {
    EXPECT_FALSE(ParseJsonText(text, &error)) << text;
    EXPECT_EQ(error, message) << text;
  }
}
