/*
 * Checks the shipped language tables against each other and against the keys listed below. KeysOf
 * reads one table, reports its faults and returns its keys; the tests then compare those sets with
 * the English one. A second pass walks the folder itself to find files that belong to no known
 * language code.
 */
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "frontend/LanguageCodes.h"
#include "frontend/LocalizationJson.h"

// Keys the game looks up in code or binds to labels of its scenes.
static const std::set<std::string> kUsedKeys = {"StrikeContractLockuot",
                                                "SelectSeller_Button",
                                                "Money",
                                                "Reputation",
                                                "Shop",
                                                "Close",
                                                "Accept",
                                                "Refuse",
                                                "Language",
                                                "Organization_Sign",
                                                "Arcade_TapToStart",
                                                "Arcade_Earnings",
                                                "Skyflit_Hint",
                                                "Boundly_Hint",
                                                "Boundly_Score"};

static std::filesystem::path LanguagesFolder() {
  return std::filesystem::path(MISTMARKET_ASSETS) / "Languages";
}

// Problems are reported without stopping the test, so one run can show the faults of several
// tables. An unreadable table yields an empty set.
static std::set<std::string> KeysOf(std::string_view code) {
  const std::filesystem::path path = LanguagesFolder() / (std::string(code) + ".json");
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    ADD_FAILURE() << "cannot read " << path;
    return {};
  }
  // Declared outside the try block, so a parse error leaves it without items and the function
  // still returns a set, an empty one.
  LocalizationData data;
  try {
    data = ParseLocalizationData(*text, path.string());
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
  }
  std::set<std::string> keys;
  for (const LocalizationItem& item : data.items) {
    // insert reports false in second when the key is already there. The set alone would hide a
    // duplicate.
    EXPECT_TRUE(keys.insert(item.key).second) << code << ": \"" << item.key << "\" twice";
    EXPECT_FALSE(item.value.empty()) << code << ": \"" << item.key << "\" has no text";
  }
  return keys;
}

// English is the reference: it holds every key in use, and every other table holds its keys.
TEST(LanguageTables, EveryTableHoldsTheSameKeysOnceWithATextEach) {
  const std::set<std::string> english = KeysOf("en_US");
  for (const std::string& key : kUsedKeys) EXPECT_TRUE(english.count(key)) << "en_US lacks " << key;
  // Whole sets are compared, so a key that exists only in a translation fails just like one that
  // is lacking.
  for (std::string_view code : kLanguageCodes) EXPECT_EQ(KeysOf(code), english) << code;
}

// Looks from the folder to the list of codes; the test above goes the other way and catches a code
// without a file. For "en_US.json" the stem checked is "en_US".
TEST(LanguageTables, NoTableOutsideTheTen) {
  for (const auto& entry : std::filesystem::directory_iterator(LanguagesFolder())) {
    EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
    EXPECT_TRUE(IsLanguageCode(entry.path().stem().string())) << entry.path();
  }
}
