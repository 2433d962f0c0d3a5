/*
 * Reads every shipped event asset and sorts what it finds into two sets, the text keys in use and
 * the kinds of deal on offer. The kinds must match a fixed list exactly, and each key must then
 * turn up in the table of every language code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "frontend/LanguageCodes.h"
#include "frontend/LocalizationJson.h"

// The shipped events: every kind is there, and every text is in all ten tables.
TEST(EventContent, EveryKindIsOfferedAndEveryKeyIsInEveryTable) {
  Folders folders;
  folders.assetsPath = MISTMARKET_ASSETS;
  MemoryLog log;
  std::set<std::string> keys;
  std::set<std::string> kinds;
  for (const ResourceAsset& asset : LoadAll(folders, "Scriptables/Events", log)) {
    keys.insert(asset.json.at("key").get<std::string>());
    const int type = asset.json.at("type").get<int>();
    // Type 2 drops getIt, so both its variants count as one "money" kind. For other types a
    // missing getIt reads as false: type 0 without it becomes "0 give".
    kinds.insert(type == 2 ? "money"
                           : std::to_string(type) +
                                 (asset.json.value("getIt", false) ? " get" : " give"));
  }
  // Equality works both ways: a missing kind fails, and so does an unexpected one, such as type 3
  // adding "3 give".
  EXPECT_EQ(kinds, (std::set<std::string>{"0 get", "0 give", "1 get", "1 give", "money"}));
  for (std::string_view code : kLanguageCodes) {
    const auto path =
        std::filesystem::path(MISTMARKET_ASSETS) / "Languages" / (std::string(code) + ".json");
    std::set<std::string> table;
    for (const LocalizationItem& item :
         ParseLocalizationData(ReadWholeFile(path).value(), path.string()).items) {
      table.insert(item.key);
    }
    for (const std::string& key : keys) EXPECT_TRUE(table.count(key)) << code << " lacks " << key;
  }
}
