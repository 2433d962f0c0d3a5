#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "frontend/LanguageCodes.h"
#include "frontend/LocalizationJson.h"

// The keys the game looks up in code or binds to labels of its scenes.
static const std::set<std::string> kUsedKeys = {
    "StrikeContractLockuot", "SelectSeller_Button", "Money", "Reputation", "Shop", "Liquids",
    "Vapes", "Buy", "Close", "Accept", "Refuse", "Language"};

static std::filesystem::path LanguagesFolder() {
  return std::filesystem::path(MISTMARKET_ASSETS) / "Languages";
}

TEST(LanguageTables, EveryTableHoldsTheSameKeysOnceWithATextEach) {
  for (std::string_view code : kLanguageCodes) {
    const std::filesystem::path path = LanguagesFolder() / (std::string(code) + ".json");
    const std::optional<std::string> text = ReadWholeFile(path);
    ASSERT_TRUE(text) << path;
    LocalizationData data;
    ASSERT_NO_THROW(data = ParseLocalizationData(*text, path.string()));
    std::set<std::string> keys;
    for (const LocalizationItem& item : data.items) {
      EXPECT_TRUE(keys.insert(item.key).second) << code << ": \"" << item.key << "\" twice";
      EXPECT_FALSE(item.value.empty()) << code << ": \"" << item.key << "\" has no text";
    }
    EXPECT_EQ(keys, kUsedKeys) << code;
  }
}

TEST(LanguageTables, NoTableOutsideTheTen) {
  for (const auto& entry : std::filesystem::directory_iterator(LanguagesFolder())) {
    EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
    EXPECT_TRUE(IsLanguageCode(entry.path().stem().string())) << entry.path();
  }
}
