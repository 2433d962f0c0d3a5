/*
 * Checks in temporary folders that missing folder levels are made, with a failure reported as
 * text, and that an atomic write replaces its target without following a planted link.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileKeeping.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

TEST(AtomicFile, CreateFoldersDurablyMakesEveryMissingLevel) {
  TempDir dir;
  EXPECT_EQ(CreateFoldersDurably(dir / "a" / "b" / "c"), std::nullopt);
  EXPECT_TRUE(fs::is_directory(dir / "a" / "b" / "c"));
  EXPECT_EQ(CreateFoldersDurably(dir / "a" / "b"), std::nullopt) << "there already";

  // A plain file stands where a folder is needed, so the call must fail and name the whole path it
  // was asked for.
  std::ofstream(dir / "file") << "x";
  const std::optional<std::string> failure = CreateFoldersDurably(dir / "file" / "d");
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find((dir / "file" / "d").string()), std::string::npos) << *failure;
}

TEST(AtomicFile, AWriteNeverGoesThroughALinkAtItsTemporaryName) {
  TempDir dir;
  std::ofstream(dir / "outside") << "theirs";
  // The link waits at the very name the write will use; following it would overwrite the outside
  // file.
  fs::create_symlink(dir / "outside", TemporaryNameOf(dir / "prefs.json"));
  EXPECT_EQ(WriteFileAtomically(dir / "prefs.json", "ours"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(dir / "outside"), "theirs");
  EXPECT_EQ(ReadWholeFile(dir / "prefs.json"), "ours");
  EXPECT_FALSE(fs::is_symlink(dir / "prefs.json"));
}
