#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/json/JsonString.h"
#include "engine/json/JsonText.h"

// What the driver prints goes through the same escaper and number rule as the files, so that a
// line of its output is always JSON that reads back.
TEST(JsonOutput, DriverTextsAndNumbersFollowTheFileRules) {
  for (const std::string text : {"plain", "q\"b\\\b\f\n\r\t\x01", "Ж€😀", "bad\xff\xC0\xAF end"}) {
    std::string driver, file;
    WriteJsonString(text, driver);
    AppendJsonString(text, file);
    EXPECT_EQ(driver, file);
    std::string error;
    EXPECT_TRUE(ParseJsonText(driver, &error)) << error;
  }
  std::string replaced;
  WriteJsonString("bad\xff", replaced);
  EXPECT_EQ(replaced, "\"bad\xEF\xBF\xBD\"");

  const float inf = std::numeric_limits<float>::infinity();
  const std::pair<float, const char*> floats[] = {
      {std::nanf(""), "0"}, {inf, "3.4028235e+38"}, {-inf, "-3.4028235e+38"}, {0.5f, "0.5"}};
  for (const auto& [value, text] : floats) {
    std::string out;
    WriteJsonNumber(value, out);
    EXPECT_EQ(out, text);
  }
  std::string wide;
  WriteJsonNumber(-std::numeric_limits<double>::infinity(), wide);
  EXPECT_EQ(wide, "-1.7976931348623157e+308");
}
