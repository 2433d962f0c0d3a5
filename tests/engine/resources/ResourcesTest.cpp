/*
 * Checks LoadAll, which reads the JSON files of one folder under Resources into a list with a
 * fixed order. The fixture plants the files, and the tests check which become assets, under what
 * names, and what is logged. A bad file costs only itself and one log line, while a missing folder
 * gives an empty list and no line.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Folders.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
 protected:
  // The folders on the way are created first, since an ofstream does not make them.
  void Put(const std::string& relative, const std::string& text) {
    const fs::path path = dir / "Resources" / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  std::vector<std::string> Names(const std::vector<ResourceAsset>& assets) {
    std::vector<std::string> names;
    for (const auto& a : assets) names.push_back(a.name);
    return names;
  }
  // Has to stay above folders, whose initialiser uses it: members are built in the order of
  // declaration.
  TempDir dir;
  Folders folders{dir / "data", dir.path()};
  MemoryLog log;
};

TEST_F(ResourcesTest, StableOrderAndNames) {
  Put("Liquids/mint.json", R"({"price": 3})");
  Put("Liquids/Berry.json", R"({"price": 1})");
  Put("Liquids/apple.json", R"({"price": 2})");
  Put("Liquids/apple2.json", "{}");
  Put("Liquids/Ёлка.json", "{}");
  // From here on nothing counts as an asset: another extension, names that begin with a dot, and a
  // file in a subfolder. The dot files hold broken JSON, so reading them would also show in the
  // log.
  Put("Liquids/notes.txt", "not an asset");
  Put("Liquids/.apple.json.tmp1", "{");
  Put("Liquids/.hidden.json", "{");
  Put("Liquids/Sub/deeper.json", "{}");
  const auto assets = LoadAll(folders, "Liquids", log);
  // byte-wise: capitals before small letters, UTF-8 after ASCII
  EXPECT_EQ(Names(assets), (std::vector<std::string>{"Berry", "apple", "apple2", "mint", "Ёлка"}));
  EXPECT_EQ(assets[3].json["price"], 3);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ResourcesTest, NestedFolderNames) {
  Put("Scriptables/Organizations/guild.json", R"({"name": "Guild"})");
  const auto assets = LoadAll(folders, "Scriptables/Organizations", log);
  ASSERT_EQ(assets.size(), 1u);
  EXPECT_EQ(assets[0].name, "guild");
  EXPECT_EQ(assets[0].json["name"], "Guild");
  // This path leads back to the same folder and is refused all the same: the name is judged, not
  // where it ends up.
  EXPECT_TRUE(LoadAll(folders, "../Resources/Scriptables/Organizations", log).empty());
  EXPECT_TRUE(log.Contains("refused the folder name"));
}

TEST_F(ResourcesTest, BrokenFileIsSkippedWithALogLine) {
  Put("Liquids/a.json", "{}");
  Put("Liquids/broken.json", R"({"price": )");
  // Well formed, but nested beyond the depth limit, so it gets another message than the broken
  // file.
  Put("Liquids/deep.json", std::string(1000, '[') + std::string(1000, ']'));
  // An asset need not be an object at the top; an empty array is accepted too.
  Put("Liquids/z.json", "[]");
  const auto assets = LoadAll(folders, "Liquids", log);
  EXPECT_EQ(Names(assets), (std::vector<std::string>{"a", "z"}));
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[0].find("Resources/Liquids/broken.json"), std::string::npos)
      << log.lines()[0];
  EXPECT_NE(log.lines()[0].find("parse error"), std::string::npos) << log.lines()[0];
  EXPECT_NE(log.lines()[1].find("deep.json: nesting deeper"), std::string::npos) << log.lines()[1];
}

TEST_F(ResourcesTest, MissingFolderIsEmpty) {
  EXPECT_TRUE(LoadAll(folders, "Nothing", log).empty());
  EXPECT_TRUE(log.lines().empty()) << "not an error";
}
