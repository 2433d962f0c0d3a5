#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FilePrefs.h"
#include "engine/platform/Log.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

static void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

static std::vector<fs::path> AsideFiles(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename().string().rfind("prefs.json.unreadable-", 0) == 0) found.push_back(e.path());
  }
  return found;
}

TEST(FilePrefs, SurviveAReload) {
  TempDir dir;
  MemoryLog log;
  {
    FilePrefs prefs(dir.path(), log);
    EXPECT_FALSE(prefs.HasKey("music"));
    prefs.SetInt("music", 1);
    prefs.SetInt("low", -2147483647 - 1);
    prefs.SetString("name", "Ян \"quoted\"\n");
    prefs.SetString("gone", "x");
    prefs.DeleteKey("gone");
  }
  FilePrefs again(dir.path(), log);
  EXPECT_EQ(again.GetInt("music"), 1);
  EXPECT_EQ(again.GetInt("low"), -2147483647 - 1);
  EXPECT_EQ(again.GetString("name"), "Ян \"quoted\"\n");
  EXPECT_FALSE(again.HasKey("gone"));
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  EXPECT_TRUE(again.saving());
}

TEST(FilePrefs, CorruptFileGivesEmptyPrefsAndIsKeptAside) {
  TempDir dir;
  MemoryLog log;
  WriteText(dir / "prefs.json", "{\"music\": 1,");
  FilePrefs prefs(dir.path(), log);
  EXPECT_FALSE(prefs.HasKey("music"));
  const auto aside = AsideFiles(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadWholeFile(aside[0]), "{\"music\": 1,") << "the unreadable file is kept as it was";
  EXPECT_TRUE(log.Contains(aside[0].filename().string())) << "the log names where it went";

  prefs.SetInt("music", 0);  // writing starts a new file and leaves the old one alone
  EXPECT_EQ(ReadWholeFile(aside[0]), "{\"music\": 1,");
  EXPECT_EQ(FilePrefs(dir.path(), log).GetInt("music", 5), 0);
}

TEST(FilePrefs, NonObjectAndUnreadableFilesAreSurvived) {
  TempDir dir;
  MemoryLog log;
  WriteText(dir / "prefs.json", "[1, 2]");
  EXPECT_EQ(FilePrefs(dir.path(), log).ToJson(), "{}");
  EXPECT_TRUE(log.Contains("not a JSON object"));

  fs::create_directory(dir / "prefs.json");  // cannot be read as a file
  FilePrefs prefs(dir.path(), log);
  EXPECT_EQ(prefs.ToJson(), "{}");
  EXPECT_EQ(AsideFiles(dir.path()).size(), 2u) << "two bad files in one second get two names";
}

TEST(FilePrefs, WrongTypedValuesAreSkipped) {
  TempDir dir;
  MemoryLog log;
  WriteText(dir / "prefs.json",
            R"({"ok": 3, "text": "t", "half": 1.5, "flag": true, "list": [1], "big": 4294967296,
                "none": null, "neg": -7})");
  FilePrefs prefs(dir.path(), log);
  EXPECT_EQ(prefs.GetInt("ok"), 3);
  EXPECT_EQ(prefs.GetInt("neg"), -7);
  EXPECT_EQ(prefs.GetString("text"), "t");
  for (const char* skipped : {"half", "flag", "list", "big", "none"}) {
    EXPECT_FALSE(prefs.HasKey(skipped)) << skipped;
    EXPECT_TRUE(log.Contains(std::string("\"") + skipped + "\"")) << skipped;
  }
  EXPECT_TRUE(AsideFiles(dir.path()).empty()) << "a readable file stays in place";
}

TEST(FilePrefs, WriteFailureIsLoggedOnce) {
  TempDir dir;
  MemoryLog log;
  const fs::path notAFolder = dir / "sub";
  FilePrefs prefs(notAFolder, log);
  WriteText(notAFolder, "a file where the folder should be");
  prefs.SetInt("a", 1);
  prefs.SetInt("a", 2);
  EXPECT_FALSE(prefs.saving());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(prefs.GetInt("a"), 2) << "the value is kept in memory all the same";
}
