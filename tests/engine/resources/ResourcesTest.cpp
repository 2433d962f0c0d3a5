/*
 * Checks how LoadAll turns a folder under Resources into assets: it takes the regular .json files
 * directly inside, orders them by name, names each after its file without the extension and parses
 * the content. A file that cannot be used costs a log line and is left out, and a missing folder
 * gives an empty list. Tests write files with Put, then load them through the fixture's folders
 * and look at its log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/platform/Folders.h"
#include "engine/platform/Log.h"
#include "engine/resources/ContentLimits.h"
#include "engine/resources/Resources.h"
#include "support/InChild.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
 protected:
  void Put(const std::string& relative, const std::string& text) {
    const fs::path path = dir / "Resources" / relative;
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test loads it.
    std::ofstream(path, std::ios::binary) << text;
  }
  std::vector<std::string> Names(const std::vector<ResourceAsset>& assets) {
    std::vector<std::string> names;
    for (const auto& a : assets) names.push_back(a.name);
    return names;
  }
  TempDir dir;
  // Built from dir, so it must stay declared after it: members are initialised in the order of
  // declaration.
  Folders folders{dir / "data", dir.path()};
  MemoryLog log;
};

TEST_F(ResourcesTest, StableOrderAndNames) {
  Put("Liquids/mint.json", R"({"price": 3})");
  Put("Liquids/Berry.json", R"({"price": 1})");
  Put("Liquids/apple.json", R"({"price": 2})");
  Put("Liquids/apple2.json", "{}");
  Put("Liquids/Ёлка.json", "{}");
  Put("Liquids/notes.txt", "not an asset");
  // Both dot files hold broken JSON, so reading either would leave a line in the log, which must
  // stay empty.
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
  // The path leads back to the folder just loaded, so it is refused for its form and not because
  // nothing is there.
  EXPECT_TRUE(LoadAll(folders, "../Resources/Scriptables/Organizations", log).empty());
  EXPECT_TRUE(log.Contains("refused the folder name"));
}

TEST_F(ResourcesTest, BrokenFileIsSkippedWithALogLine) {
  Put("Liquids/a.json", "{}");
  Put("Liquids/broken.json", R"({"price": )");
  // The brackets are balanced, so the depth limit is the only reason to skip this file.
  Put("Liquids/deep.json", std::string(1000, '[') + std::string(1000, ']'));
  Put("Liquids/z.json", "[]");
  const auto assets = LoadAll(folders, "Liquids", log);
  EXPECT_EQ(Names(assets), (std::vector<std::string>{"a", "z"}));
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[0].find("Resources/Liquids/broken.json"), std::string::npos)
      << log.lines()[0];
  EXPECT_NE(log.lines()[0].find("parse error"), std::string::npos) << log.lines()[0];
  EXPECT_NE(log.lines()[1].find("deep.json: nesting deeper"), std::string::npos) << log.lines()[1];
}

// A pipe would hang the start and a link may lead anywhere (to /dev/zero, say): both are passed
// over with a warning naming them, as is a folder named like a file; a file past the size limit
// is skipped.
TEST_F(ResourcesTest, OnlyRegularFilesOfBoundedSizeAreRead) {
  Put("Liquids/a.json", "{}");
  const fs::path folder = dir / "Resources" / "Liquids";
  ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", folder / "zero.json");
  fs::create_symlink(folder / "a.json", folder / "link.json");
  fs::create_directory(folder / "folder.json");
  // Valid JSON of kMaxContentFileBytes + 2 bytes: only its size speaks against it.
  Put("Liquids/huge.json", "[" + std::string(kMaxContentFileBytes, ' ') + "]");
  // The load runs under a limit of 20 s, since opening the pipe or reading /dev/zero could go on
  // for ever. The result comes back as a number: 1 for wrong assets, 2 for a missing warning, 0
  // when all is well.
  const int status = ExitStatusInChild(
      [&] {
        const auto assets = LoadAll(folders, "Liquids", log);
        if (Names(assets) != std::vector<std::string>{"a"}) return 1;
        for (const char* named :
             {"pipe.json: a pipe", "zero.json: a symbolic link", "link.json: a symbolic link",
              "folder.json: a folder", "huge.json: cannot be read (larger than"}) {
          if (!log.Contains(named)) return 2;
        }
        return 0;
      },
      std::chrono::seconds(20));
  EXPECT_EQ(status, 0);
}

TEST_F(ResourcesTest, MissingFolderIsEmpty) {
  EXPECT_TRUE(LoadAll(folders, "Nothing", log).empty());
  EXPECT_TRUE(log.lines().empty()) << "not an error";
}
