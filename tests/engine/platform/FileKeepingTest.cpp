/*
 * Exercises the helpers that look after saved files on a POSIX file system: reading plain files up
 * to a size limit, making and separating backups, clearing leftover temporary names and keeping a
 * file aside. The tests build real links, pipes and folders in a temporary directory, and compare
 * inode numbers to tell one file with two names from two files with the same text. The calls that
 * make a backup return an error text, empty when nothing went wrong.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileKeeping.h"
#include "support/InChild.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

static void WriteText(const fs::path& path, const std::string& text) {
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed on return.
  std::ofstream(path, std::ios::binary) << text;
}

static ino_t InodeOf(const fs::path& path) {
  struct stat info {};
  // lstat describes a link itself and not its target. A path that cannot be examined gives 0, so
  // two missing files would compare as equal.
  return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(FileKeeping, OnlyARegularFileOfTheFolderIsRead) {
  TempDir dir;
  WriteText(dir / "outside", "secret");
  fs::create_symlink(dir / "outside", dir / "link");
  // This device never runs out of bytes, so a read that followed the link would be stopped only by
  // the limit.
  fs::create_symlink("/dev/zero", dir / "device");
  fs::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  for (const char* name : {"link", "device", "folder", "pipe"}) {
    // A pipe opened for reading would wait for a writer for ever.
    const int status = ExitStatusInChild(
        [&] {
          // Runs in a child process with ten seconds to finish, so a read that blocks fails the
          // test instead of hanging it. The exit status carries the verdict: 0 needs the refusal,
          // an empty text and a reason.
          const FileRead read = ReadRegularFile(dir / name, 1 << 20);
          return read.outcome == FileRead::Unreadable && read.text.empty() && !read.reason.empty()
                     ? 0
                     : 1;
        },
        std::chrono::seconds(10));
    EXPECT_EQ(status, 0) << name;
  }
  // An absent file has an outcome of its own, so a caller can tell it from one that is there but
  // unreadable.
  EXPECT_EQ(ReadRegularFile(dir / "none", 10).outcome, FileRead::Missing);
}

TEST(FileKeeping, AFileBeyondTheLimitIsUnreadable) {
  TempDir dir;
  WriteText(dir / "f", "12345");
  // The limit is inclusive: five bytes pass at 5, and at 4 nothing is returned rather than the
  // first four bytes.
  EXPECT_EQ(ReadRegularFile(dir / "f", 5).text, "12345");
  const FileRead big = ReadRegularFile(dir / "f", 4);
  EXPECT_EQ(big.outcome, FileRead::Unreadable);
  EXPECT_TRUE(big.text.empty());
}

// A save cut short after the backup's link leaves the file and its backup as one file.
TEST(FileKeeping, ABackupThatIsTheFileItselfBecomesAFileOfItsOwn) {
  TempDir dir;
  WriteText(dir / "save", "one");
  ASSERT_EQ(::link((dir / "save").c_str(), (dir / "save.bak").c_str()), 0);

  EXPECT_EQ(LinkBackup(dir / "save", dir / "save.bak"), "");
  // rename() between two names of one file does nothing and leaves both, so a temporary link
  // renamed over this backup would stay unless it is removed separately.
  EXPECT_FALSE(fs::exists(TemporaryNameOf(dir / "save.bak"))) << "no temporary name is left";

  EXPECT_TRUE(SeparateBackup(dir / "save", dir / "save.bak"));
  // As one file, a write in place to the save would change its backup too; two inodes rule that
  // out.
  EXPECT_NE(InodeOf(dir / "save"), InodeOf(dir / "save.bak"));
  EXPECT_EQ(ReadRegularFile(dir / "save.bak", 10).text, "one");
  EXPECT_FALSE(SeparateBackup(dir / "save", dir / "save.bak")) << "apart already";
}

TEST(FileKeeping, ALinkIsNeverMadeTheBackup) {
  TempDir dir;
  WriteText(dir / "outside", "theirs");
  WriteText(dir / "save.bak", "ours");
  fs::create_symlink(dir / "outside", dir / "save");
  // Skipping the link is not an error: the result is empty, and the earlier backup keeps its
  // content.
  EXPECT_EQ(LinkBackup(dir / "save", dir / "save.bak"), "");
  EXPECT_EQ(ReadRegularFile(dir / "save.bak", 10).text, "ours");
}

// Where there are no hard links (the browser's file system) the backup is a copy.
TEST(FileKeeping, ACopiedBackupIsAFileOfItsOwnAndSkipsWhatIsNoFile) {
  TempDir dir;
  WriteText(dir / "save", "two");
  WriteText(dir / "save.bak", "one");
  EXPECT_EQ(CopyBackup(dir / "save", dir / "save.bak"), "");
  EXPECT_EQ(ReadRegularFile(dir / "save.bak", 10).text, "two");
  EXPECT_NE(InodeOf(dir / "save"), InodeOf(dir / "save.bak"));
  EXPECT_FALSE(fs::exists(TemporaryNameOf(dir / "save.bak")));

  fs::create_symlink(dir / "save", dir / "link");
  // A link and a missing file are both passed over with an empty result, so an empty result does
  // not prove that a copy was made.
  EXPECT_EQ(CopyBackup(dir / "link", dir / "save.bak"), "");
  EXPECT_EQ(CopyBackup(dir / "none", dir / "save.bak"), "");
  EXPECT_EQ(ReadRegularFile(dir / "save.bak", 10).text, "two") << "left as it was";
}

TEST(FileKeeping, StaleTemporaryNamesOfEveryFileAreRemoved) {
  TempDir dir;
  // A stale name starts with a dot and ends in .tmp and digits.
  const std::vector<std::string> stale = {".prefs.json.tmp123", ".currentBase.json.tmp9",
                                          ".currentBase.json.bak.tmp77"};
  // Each of these misses the pattern or is still wanted: no leading dot, no digits after .tmp, a
  // letter after the digits, or the name that TemporaryNameOf gives at present.
  const std::vector<std::string> kept = {"prefs.json", ".prefs.json.tmp", ".x.tmp12a", "notes.tmp5",
                                         TemporaryNameOf(dir / "prefs.json").filename()};
  for (const auto& name : stale) WriteText(dir / name, "x");
  for (const auto& name : kept) WriteText(dir / name, "x");
  const std::vector<fs::path> removed = RemoveStaleTemporaryFiles(dir.path());
  EXPECT_EQ(removed.size(), stale.size());
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(dir / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
}

// Kept aside, the file stays in its place under its own name; a keeping repeated (after one cut
// short) finds the name it has; a folder, which cannot have a second name, is renamed aside.
TEST(FileKeeping, AFileKeptAsideStaysInItsPlace) {
  TempDir dir;
  WriteText(dir / "save", "{");
  const SetAsideResult first = KeepFileAside(dir / "save", ".bad-");
  ASSERT_TRUE(first.keptAside);
  // Tells the caller whether the original name is now free: false for the file, true for the
  // folder below.
  EXPECT_FALSE(first.moved);
  // Both names lead to one inode, so the aside name is a hard link and no bytes were copied; a
  // later write in place would change both.
  EXPECT_EQ(InodeOf(first.aside), InodeOf(dir / "save"));
  EXPECT_TRUE(first.aside.filename().string().starts_with("save.bad-"));
  const SetAsideResult again = KeepFileAside(dir / "save", ".bad-");
  EXPECT_EQ(again.aside, first.aside);

  fs::create_directory(dir / "folder");
  const SetAsideResult folder = KeepFileAside(dir / "folder", ".bad-");
  EXPECT_TRUE(folder.keptAside && folder.moved);
  EXPECT_FALSE(fs::exists(dir / "folder"));
  EXPECT_TRUE(fs::is_directory(folder.aside));
}
