/*
 * Feeds JSON texts to ParseLocalizationData and checks what comes back: the entries on success,
 * the message of the std::runtime_error on failure. Both tests are tables of cases, and a surprise
 * in one case is recorded without ending the loop. The name "t.json" is passed only to appear in
 * messages, since the text itself is handed over in memory.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frontend/LocalizationJson.h"

// Flattens the entries to "key=value;" in list order, so one string comparison covers keys,
// values, their order and their number.
static std::string Entries(const LocalizationData& data) {
  std::string out;
  for (const LocalizationItem& item : data.items) out += item.key + "=" + item.value + ";";
  return out;
}

TEST(LocalizationJson, ReadsEntriesInFileOrderAndIgnoresOtherMembers) {
  const std::pair<std::string, const char*> cases[] = {
      {R"({"items":[{"key":"Shop","value":"Laden"},{"value":"Kaufen","key":"Buy"}]})",
       "Shop=Laden;Buy=Kaufen;"},
      {R"({"items":[]})", ""},
      {R"({"version":2,"items":[{"note":{"a":[1,{"b":null}]},"key":"A","value":"1","x":[]}],"extra":{"items":5}})",
       "A=1;"},
      {"\xEF\xBB\xBF{\"items\":[{\"key\":\"A\",\"value\":\"\xC3\xA4\"}]}", "A=\xC3\xA4;"},
      {R"({"items":[{"key":"A","value":"\u041c\n"}]})", "A=\xD0\x9C\n;"},
  };
  for (const auto& [text, entries] : cases) {
    try {
      EXPECT_EQ(Entries(ParseLocalizationData(text, "t.json")), entries) << text;
    } catch (const std::runtime_error& e) {
      ADD_FAILURE() << text << ": " << e.what();
    }
  }
}

TEST(LocalizationJson, NamesTheFirstFault) {
  // These 100 nested lists sit in the ignored member "more", so the depth limit has to hold for
  // skipped values as well.
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  const std::pair<std::string, const char*> cases[] = {
      {"", "t.json: parse error at byte 0: the text ends where a value belongs"},
      {R"({"items":[{"key":"A","value":"1"})",
       "t.json: parse error at byte 33: expected ',' or ']'"},
      {R"({"items":[{"key":"A","value":5}]} x)",
       "t.json: parse error at byte 34: text after the value"},
      {R"([{"key":"A","value":"1"}])", "t.json: not a JSON object"},
      {R"("text")", "t.json: not a JSON object"},
      {R"({"list":[]})", "t.json: items is not a list"},
      {R"({"items":{"key":"A","value":"1"}})", "t.json: items is not a list"},
      {R"({"items":[{"key":"A","value":"1"},"B"]})", "t.json: items[1] is not an object"},
      {R"({"items":[{"value":"1"}]})", "t.json: items[0].key is not a text"},
      {R"({"items":[{"key":"A","value":"1"},{"key":"B","value":["2"]},{"key":3}]})",
       "t.json: items[1].value is not a text"},
      {R"({"items":[{"key":null,"value":"1"}]})", "t.json: items[0].key is not a text"},
      {R"({"items":[{"key":"A","value":"1"}],"more":)" + deep + "}",
       "t.json: nesting deeper than 16 levels"},
  };
  // Byte positions count from 0. In the unclosed list the text is 33 bytes long, 10 up to the
  // bracket and 23 for the entry, so byte 33 is its end.
  for (const auto& [text, error] : cases) {
    try {
      ParseLocalizationData(text, "t.json");
      ADD_FAILURE() << text << " was read";
    } catch (const std::runtime_error& e) {
      // rfind from position 0 can match only at the start, so this is a prefix test and the
      // message may go on after the expected text.
      EXPECT_EQ(std::string(e.what()).rfind(std::string("Language file ") + error, 0), 0u)
          << text << ": " << e.what();
    }
  }
}
