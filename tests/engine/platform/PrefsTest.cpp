/*
 * Exercises FilePrefs against real temporary folders. Most tests write or plant prefs.json, build
 * a FilePrefs on the folder and check what it took in; those about saving read back through a
 * fresh instance, so that they see what reached the disk and not what one object holds in memory.
 * MemoryLog collects the log lines, so a test can check that a problem was reported or that normal
 * use stays quiet.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FilePrefs.h"
#include "engine/platform/Log.h"
#include "support/InChild.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

static void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// rfind from position 0 can match only at the start of the name, so it serves as a prefix test.
// Directory order is unspecified, so an element is used only where exactly one file is expected.
static std::vector<fs::path> AsideFiles(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename().string().rfind("prefs.json.unreadable-", 0) == 0)
      found.push_back(e.path());
  }
  return found;
}

TEST(FilePrefs, SurviveAReload) {
  TempDir dir;
  MemoryLog log;
  {
    // This object is gone before the second one reads the folder, so the values checked below can
    // only come from the file.
    FilePrefs prefs(dir.path(), log);
    EXPECT_FALSE(prefs.HasKey("music"));
    prefs.SetInt("music", 1);
    // The lowest int is written as a subtraction because 2147483648 itself does not fit an int.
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
  // Cut off after the comma: the music pair is complete, but the object never closes, so nothing
  // of it may be taken over.
  WriteText(dir / "prefs.json", "{\"music\": 1,");
  FilePrefs prefs(dir.path(), log);
  EXPECT_FALSE(prefs.HasKey("music"));
  const auto aside = AsideFiles(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadWholeFile(aside[0]), "{\"music\": 1,") << "the unreadable file is kept as it was";
  EXPECT_TRUE(log.Contains(aside[0].filename().string())) << "the log names where it went";

  prefs.SetInt("music", 0);  // writing starts a new file and leaves the old one alone
  EXPECT_EQ(ReadWholeFile(aside[0]), "{\"music\": 1,");
  // The default of 5 differs from the stored 0, so a lost value would show.
  EXPECT_EQ(FilePrefs(dir.path(), log).GetInt("music", 5), 0);
}

TEST(FilePrefs, NonObjectAndUnreadableFilesAreSurvived) {
  TempDir dir;
  MemoryLog log;
  WriteText(dir / "prefs.json", "[1, 2]");
  EXPECT_EQ(FilePrefs(dir.path(), log).ToJson(), "{}");
  EXPECT_TRUE(log.Contains("not a JSON object"));

  // The array file has already been moved aside, which frees the name for a folder.
  fs::create_directory(dir / "prefs.json");  // cannot be read as a file
  FilePrefs prefs(dir.path(), log);
  EXPECT_EQ(prefs.ToJson(), "{}");
  EXPECT_EQ(AsideFiles(dir.path()).size(), 2u) << "two bad files in one second get two names";
}

// Never read whole: a file far too large for prefs, and names that are not a file of the folder.
TEST(FilePrefs, OnlyASmallRegularFileIsRead) {
  TempDir dir;
  MemoryLog log;
  WriteText(dir / "outside.json", R"({"music": 1})");
  // Each step needs the one before to have moved prefs.json away, since neither a link nor a pipe
  // can be created under a name that is taken.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"too large",
       [&] { WriteText(dir / "prefs.json", std::string(FilePrefs::kMaxFileBytes + 1, ' ')); }},
      {"link", [&] { fs::create_symlink(dir / "outside.json", dir / "prefs.json"); }},
      {"pipe", [&] { ASSERT_EQ(::mkfifo((dir / "prefs.json").c_str(), 0644), 0); }},
  };
  std::size_t aside = 0;
  for (const auto& [name, make] : cases) {
    make();
    // Opening a pipe that has no writer blocks the reader, so the read is done in a child process,
    // where a hang does not stop this one.
    const int status =
        ExitStatusInChild([&] { return FilePrefs(dir.path(), log).ToJson() == "{}" ? 0 : 1; },
                          std::chrono::seconds(10));
    EXPECT_EQ(status, 0) << name;
    EXPECT_EQ(AsideFiles(dir.path()).size(), ++aside) << name;
    // symlink_status looks at the name itself and does not follow it, so a link left in place
    // would be noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "prefs.json"))) << name;
  }
}

// A warm start stores the values the file holds: nothing is written.
TEST(FilePrefs, StoringTheValueAKeyHoldsWritesNothing) {
  TempDir dir;
  MemoryLog log;
  FilePrefs(dir.path(), log).SetString("Language", "de_DE");
  // The inode number tells a replaced file from an untouched one even when the bytes are equal.
  struct stat before {};
  ASSERT_EQ(::stat((dir / "prefs.json").c_str(), &before), 0);
  FilePrefs prefs(dir.path(), log);
  prefs.SetString("Language", "de_DE");
  struct stat after {};
  ASSERT_EQ(::stat((dir / "prefs.json").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "each write renames a new file into place";

  prefs.SetInt("Language", 3);  // the same key with a value of another type is a change
  EXPECT_EQ(FilePrefs(dir.path(), log).GetInt("Language"), 3);
}

TEST(FilePrefs, WrongTypedValuesAreSkipped) {
  TempDir dir;
  MemoryLog log;
  // 4294967296 is 2 to the 32nd, too large for an int, and 1.5 must not be cut to 1: such values
  // are skipped, not converted.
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
  // The file takes the name only after prefs is built, so the first thing to fail is the write in
  // SetInt.
  WriteText(notAFolder, "a file where the folder should be");
  prefs.SetInt("a", 1);
  prefs.SetInt("a", 2);
  EXPECT_FALSE(prefs.saving());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(prefs.GetInt("a"), 2) << "the value is kept in memory all the same";
}
