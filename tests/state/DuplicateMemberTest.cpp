#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/json/JsonText.h"
#include "frontend/LocalizationJson.h"
#include "state/SaveJson.h"

// One rule for every reader of the game's JSON: a member name given twice in one object makes the
// text unreadable, wherever the object is (read, or skipped as unknown), however the name is
// spelt. The same name in two different objects is fine.
TEST(DuplicateMembers, MakeATextUnreadableForEveryReader) {
  struct Case {
    const char* text;
    const char* message;  // of the save reader; empty: readable
  };
  const Case cases[] = {
      {R"({"money":1,"money":2})", R"(the member "money" appears twice)"},
      {R"({"clicker":{"amountWin":1},"clicker":{"amountGame":2}})",
       R"(the member "clicker" appears twice)"},
      {R"({"clicker":{"amountWin":1,"amountWin":2}})",
       R"(clicker: the member "amountWin" appears twice)"},
      {R"({"liquids":[{"id":"a","id":"b"}]})", R"(liquids[0]: the member "id" appears twice)"},
      {R"({"unknown":{"x":[{"k":1,"k":1}]}})", R"(the member "k" appears twice)"},
      {R"({"money":1,"m\u006fney":2})", R"(the member "money" appears twice)"},
      {R"({"clicker":{"amountWin":1},"elusive":{"amountCoin":1},"x":{"amountWin":1}})", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const bool readable = *c.message == '\0';
    std::string error;
    EXPECT_EQ(SaveGameFromJson(c.text, &error).has_value(), readable);
    if (!readable) {
      EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    EXPECT_EQ(ParseJsonText(c.text, &error).has_value(), readable);
    const std::string table = std::string(R"({"items":[],"other":)") + c.text + "}";
    bool tableRead = true;
    try {
      ParseLocalizationData(table, "t.json");
    } catch (const std::runtime_error&) {
      tableRead = false;
    }
    EXPECT_EQ(tableRead, readable);
  }

  // Many members of one object: the rule holds past the names compared in turn.
  std::string many = "{";
  for (int i = 0; i < 1000; ++i) many += "\"m" + std::to_string(i) + "\":0,";
  EXPECT_TRUE(ParseJsonText(many + "\"last\":0}", nullptr));
  EXPECT_FALSE(ParseJsonText(many + "\"m999\":0}", nullptr));
  EXPECT_FALSE(ParseJsonText(many + "\"m3\":0}", nullptr));
}
