#include <sys/stat.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <vector>

#include "state/SampleSaves.h"
#include "state/SaveData.h"
#include "state/SaveStoreFixture.h"
#include "support/InChild.h"

namespace fs = std::filesystem;

// Adds to the shared fixture the questions these tests ask of the log and the folder, and a way to
// reach a state with both a file and a backup.
class SaveDataTest : public SaveStoreFixture {
 protected:
  // A log line names the file as the store writes it: in quotes, whole path.
  bool Logged(const fs::path& path) const { return log.Contains("\"" + path.string() + "\""); }

  // The unreadable files kept aside in the data folder.
  std::vector<fs::path> KeptAside(const fs::path& of) const {
    std::vector<fs::path> found;
    // The suffix follows the full file name, so files set aside from the backup, whose name has
    // ".bak" in between, are not counted for the main file.
    const std::string prefix = of.filename().string() + SaveData::kUnreadableSuffix;
    for (const std::string& name : Names()) {
      if (name.starts_with(prefix)) found.push_back(folder / name);
    }
    return found;
  }

  // A game saved twice, so that both the file and the backup hold a played record.
  void SaveTwice(const SaveGame& older, const SaveGame& newer) {
    // The first save puts older in the file, and the second moves it to the backup and puts newer
    // in its place. A failed ASSERT leaves only this helper, so the calling test would go on.
    SaveData* store = StartScene();
    store->saveGames = older;
    ASSERT_TRUE(store->Save());
    store->saveGames = newer;
    ASSERT_TRUE(store->Save());
  }
};

// Records that differ in money alone, so the amount tells which save was loaded while the
// comparison still covers the other members.
static SaveGame WithMoney(std::int32_t money) {
  SaveGame g = Played();
  g.money = money;
  return g;
}

TEST_F(SaveDataTest, FirstStartStoresTheKeyAndWritesTheStartingRecord) {
  SaveData* store = StartScene();
  EXPECT_TRUE(prefs.HasKey(SaveData::kPrefsKey));
  EXPECT_EQ(prefs.GetInt(SaveData::kPrefsKey), 1);
  EXPECT_EQ(Text(File()), kDefaultLine);
  EXPECT_EQ(store->saveGames, SaveGame{});
  // The full list of names also proves that a first start leaves no backup and no temporary file.
  EXPECT_EQ(Names(), std::vector<std::string>{SaveData::kFileName});
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveDataTest, FirstStartWithAConfiguredStartingRecordWritesIt) {
  SaveGame starting;
  starting.money = 250;
  starting.sound = starting.music = true;
  SaveData* store = StartScene(starting);
  EXPECT_EQ(store->saveGames, starting);
  EXPECT_EQ(Text(File()), SaveGameToJson(starting));
}

TEST_F(SaveDataTest, SecondStartLoadsTheRecordSaved) {
  SaveData* store = StartScene();
  store->saveGames = Played();
  ASSERT_TRUE(store->Save());
  const std::string saved = *Text(File());

  SaveGame starting;
  // An amount unlike the saved one, so that taking the starting record by mistake would show.
  starting.money = 999;
  store = StartScene(starting);
  EXPECT_EQ(store->saveGames, Played());
  EXPECT_EQ(store->saveGames.rutation, -15);
  EXPECT_EQ(store->saveGames.clicker.amountTime, 3.75f);
  EXPECT_EQ(Text(File()), saved) << "loading writes nothing";
  EXPECT_TRUE(log.lines().empty());
}

// A recovery cut short (or the file removed alone) leaves the backup without the file: the game
// is the backup's, never a new one whose second save would replace it.
TEST_F(SaveDataTest, AStartWithNoFileBesideABackupLoadsTheBackupAndKeepsIt) {
  for (const bool marker : {true, false}) {
    SCOPED_TRACE(marker ? "marker stored" : "marker lost too");
    for (const std::string& name : Names()) fs::remove_all(folder / name);
    SaveTwice(WithMoney(10), WithMoney(20));
    fs::remove(File());
    if (!marker) prefs.DeleteKey(SaveData::kPrefsKey);
    log.TakeNew();

    SaveGame starting;
    starting.money = 75;
    SaveData* store = StartScene(starting);
    EXPECT_EQ(store->saveGames, WithMoney(10));
    EXPECT_TRUE(Logged(File()));
    EXPECT_TRUE(Logged(Backup()));
    EXPECT_EQ(Text(File()), Text(Backup())) << "the file is written from the backup at once";

    store->saveGames.money = 80;
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(Parse(File()), store->saveGames);
    EXPECT_EQ(Parse(Backup()), WithMoney(10)) << "the backup is kept";
  }
}

TEST_F(SaveDataTest, UnreadableFileIsKeptAsideAndTheBackupLoaded) {
  struct Case {
    const char* name;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"wrong type", R"({"money":"5"})"},
      {"beyond 32 bits", R"({"money":2147483648})"},
      {"malformed", R"({"liquids":[{"id":"a")"},
      {"too deep", R"({"x":)" + std::string(100, '[') + std::string(100, ']') + "}"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case begins with an empty folder and no key, so SaveTwice goes through a first start
    // again.
    for (const std::string& name : Names()) fs::remove_all(folder / name);
    prefs.DeleteKey(SaveData::kPrefsKey);
    log.TakeNew();
    // The file now holds 20 and the backup 10. Since the file is spoiled next, a loaded 10 can
    // only come from the backup.
    SaveTwice(WithMoney(10), WithMoney(20));
    Write(File(), c.text);

    SaveData* store = StartScene();
    EXPECT_EQ(store->saveGames, WithMoney(10));
    const std::vector<fs::path> aside = KeptAside(File());
    // ASSERT, because aside[0] is used below and must exist.
    ASSERT_EQ(aside.size(), 1u);
    // After the suffix comes a time stamp: eight digits for the date, T, six for the time, and Z
    // for UTC.
    EXPECT_TRUE(std::regex_match(aside[0].filename().string(),
                                 std::regex(R"(currentBase\.json\.unreadable-\d{8}T\d{6}Z)")))
        << aside[0];
    EXPECT_EQ(Text(aside[0]), c.text) << "kept byte for byte";
    EXPECT_TRUE(Logged(File()));
    EXPECT_TRUE(Logged(aside[0]));
    EXPECT_TRUE(Logged(Backup()));

    store->saveGames.money = 30;
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(Parse(File()), WithMoney(30));
    // Had the save simply renamed the spoiled file, the backup would now hold the bad text and the
    // last good copy would be lost.
    EXPECT_EQ(Parse(Backup()), WithMoney(10)) << "the unreadable file never becomes the backup";
  }
}

TEST_F(SaveDataTest, UnreadableFileWithNoReadableBackupKeepsTheStartingRecord) {
  for (const bool backupUnreadable : {false, true}) {
    SCOPED_TRACE(backupUnreadable ? "backup unreadable too" : "no backup");
    for (const std::string& name : Names()) fs::remove_all(folder / name);
    // With the key set by hand, the start expects a file and does not count as the first one.
    prefs.SetInt(SaveData::kPrefsKey, 1);
    log.TakeNew();
    Write(File(), "{");
    // "[]" is valid JSON, but a record must be an object, so the backup counts as unreadable too.
    if (backupUnreadable) Write(Backup(), "[]");

    SaveGame starting;
    starting.money = 40;
    SaveData* store = StartScene(starting);
    EXPECT_EQ(store->saveGames, starting);
    ASSERT_EQ(KeptAside(File()).size(), 1u);
    EXPECT_TRUE(Logged(File()));
    EXPECT_TRUE(Logged(KeptAside(File())[0]));
    // The log names the backup in both cases, even when there is none.
    EXPECT_TRUE(Logged(Backup()));
    if (backupUnreadable) {
      ASSERT_EQ(KeptAside(Backup()).size(), 1u);
      EXPECT_EQ(Text(KeptAside(Backup())[0]), "[]");
      EXPECT_TRUE(Logged(KeptAside(Backup())[0]));
    }
    // The unreadable backup is moved aside rather than copied, so its own name is free before the
    // next save.
    EXPECT_FALSE(fs::exists(Backup()));

    ASSERT_TRUE(store->Save());
    EXPECT_EQ(Parse(File()), starting);
  }
}

TEST_F(SaveDataTest, TheBackupIsThePreviousGoodFile) {
  SaveData* store = StartScene();
  EXPECT_FALSE(fs::exists(Backup())) << "the first file has nothing to keep";
  store->saveGames = WithMoney(1);
  ASSERT_TRUE(store->Save());
  // The start itself wrote the default record, so that is what the first save keeps.
  EXPECT_EQ(Text(Backup()), kDefaultLine);
  store->saveGames = WithMoney(2);
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(Parse(Backup()), WithMoney(1));
  EXPECT_EQ(Parse(File()), WithMoney(2));
  EXPECT_EQ(Names(), (std::vector<std::string>{SaveData::kFileName,
                                               std::string(SaveData::kFileName) + ".bak"}))
      << "no temporary file is left behind";
}

TEST_F(SaveDataTest, FailedWriteReturnsFalseLogsAndLeavesTheFileAlone) {
  SaveData* store = StartScene();
  store->saveGames = WithMoney(5);
  ASSERT_TRUE(store->Save());

  // Runs as root too: permissions would not stop the write, a folder in the way does.
  const fs::path temp =
      folder / ("." + std::string(SaveData::kFileName) + ".tmp" + std::to_string(::getpid()));
  // The folder takes the very name the store gives its temporary file, which ends in this
  // process's id, so the write fails before the real file is touched.
  fs::create_directory(temp);
  store->saveGames = WithMoney(6);
  EXPECT_FALSE(store->Save());
  EXPECT_TRUE(Logged(File()));
  EXPECT_EQ(Parse(File()), WithMoney(5));
  // With the way clear again, the second half fails for a different reason.
  fs::remove(temp);

  // The file's own name taken by a folder.
  fs::remove(File());
  // The temporary file can now be written, but it cannot replace a folder. The store has to report
  // that and remove what it wrote.
  fs::create_directory(File());
  log.TakeNew();
  EXPECT_FALSE(store->Save());
  EXPECT_TRUE(Logged(File()));
  EXPECT_TRUE(fs::is_directory(File()));
  EXPECT_FALSE(fs::exists(temp)) << "the temporary file is removed";
}

// The marker can go missing while the game's file stays (a prefs file that could not be read is
// set aside): the game goes on rather than being overwritten by a new one.
TEST_F(SaveDataTest, MissingKeyWithAFileThereLoadsItInsteadOfStartingAgain) {
  SaveData* store = StartScene();
  store->saveGames = Played();
  ASSERT_TRUE(store->Save());
  const std::string saved = *Text(File());
  prefs.DeleteKey(SaveData::kPrefsKey);

  store = StartScene();
  EXPECT_EQ(store->saveGames, Played());
  EXPECT_EQ(Text(File()), saved);
  // The start puts the lost key back.
  EXPECT_EQ(prefs.GetInt(SaveData::kPrefsKey), 1);
  EXPECT_TRUE(Logged(File()));
}

// A game loaded from the backup must outlive a close before the first save: the next start
// found no file, took the "removed" path and its second save replaced the good backup.
TEST_F(SaveDataTest, AGameRecoveredFromTheBackupSurvivesTheNextStart) {
  SaveGame recovered;
  recovered.money = 4242;
  recovered.liquids = {Liquids("0b9d7a52-3f7e-4c1a-9a55-0c1e2d3f4a5b", "MangoIce", 120)};
  prefs.SetInt(SaveData::kPrefsKey, 1);
  // Text cut short after the member name makes the file unreadable, so the start has to turn to
  // the backup.
  Write(File(), R"({"money":)");
  Write(Backup(), SaveGameToJson(recovered));

  EXPECT_EQ(StartScene()->saveGames, recovered);
  EXPECT_EQ(Parse(File()), recovered) << "on disk before the game goes on";

  SaveData* store = StartScene();  // closed before any save, started again
  EXPECT_EQ(store->saveGames, recovered);
  // Two saves push the file through to the backup. It ends with the recovered game only if the
  // second start really loaded it.
  ASSERT_TRUE(store->Save());
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(Parse(Backup()), recovered);
}

// A pipe would block the start for ever; a link may lead out of the folder, and a backup made
// from it by link() would be that link. Each is set aside as unreadable, whatever it points to.
TEST_F(SaveDataTest, OnlyRegularFilesOfTheFolderAreLoaded) {
  const fs::path outside = folder / "elsewhere";
  fs::create_directory(outside);
  // 666 marks the outside record: no other record here uses it, so loading it through the link
  // would show at once.
  Write(outside / "game.json", SaveGameToJson(WithMoney(666)));
  struct Case {
    const char* name;
    fs::path replaced;  // File() or Backup()
    bool pipe;
  };
  const Case cases[] = {
      {"pipe as the file", File(), true},
      {"pipe as the backup", Backup(), true},
      {"outside link as the file", File(), false},
      {"outside link as the backup", Backup(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& name : Names()) {
      // The target of the links has to outlive the cleaning between cases.
      if (name != "elsewhere") fs::remove_all(folder / name);
    }
    SaveTwice(WithMoney(10), WithMoney(20));
    if (c.replaced == Backup()) Write(File(), "{");  // so that the backup is read
    fs::remove(c.replaced);
    if (c.pipe) {
      ASSERT_EQ(::mkfifo(c.replaced.c_str(), 0644), 0);
    } else {
      fs::create_symlink(outside / "game.json", c.replaced);
    }
    // When the file is replaced, the backup with 10 is loaded. When the backup is replaced, the
    // file holds "{" and neither reads, so the starting 40 remains.
    const std::int32_t expected = c.replaced == File() ? 10 : 40;
    // Opening a pipe that has no writer can block for ever, so the start runs in a child process
    // with a ten-second limit. The exit status says what went wrong: 1 for the wrong record, 2 for
    // a failed save, 3 for a backup that is a link or a pipe.
    const int status = ExitStatusInChild(
        [&] {
          SaveGame starting;
          starting.money = 40;
          SaveData* store = StartScene(starting);
          if (store->saveGames.money != expected) return 1;
          if (!store->Save()) return 2;
          return fs::is_symlink(Backup()) || fs::is_fifo(Backup()) ? 3 : 0;
        },
        std::chrono::seconds(10));
    EXPECT_EQ(status, 0);
    // What the child did to the folder stays after it ends, so the parent can check it here.
    EXPECT_EQ(KeptAside(c.replaced).size(), 1u);
    EXPECT_EQ(Parse(outside / "game.json"), WithMoney(666)) << "the outside file is untouched";
  }
}

TEST_F(SaveDataTest, TemporaryFilesOfEveryWriteCutShortAreRemovedAtStart) {
  // These names belong to the prefs file and the backup, not to the game's file, and end in other
  // process numbers: the clean-up must not look only for its own.
  Write(folder / ".prefs.json.tmp4000000", "{\"Lang");
  Write(folder / ".currentBase.json.bak.tmp4000001", "");
  StartScene();
  EXPECT_EQ(Names(), std::vector<std::string>{SaveData::kFileName});
}

TEST_F(SaveDataTest, AFileAndBackupLeftAsOneFileAreParted) {
  SaveTwice(WithMoney(10), WithMoney(20));
  fs::remove(Backup());
  // A hard link gives one file two names, the state a stop would leave between linking the backup
  // and putting the new file in place.
  ASSERT_EQ(::link(File().c_str(), Backup().c_str()), 0);
  StartScene();
  // The word struct is needed because a function called stat exists as well.
  struct stat file {
  }, backup{};
  ASSERT_EQ(::stat(File().c_str(), &file), 0);
  ASSERT_EQ(::stat(Backup().c_str(), &backup), 0);
  EXPECT_NE(file.st_ino, backup.st_ino) << "an edit in place of one must not change the other";
  // The names were joined while the file held 20, so the parted backup holds 20 and not the
  // earlier 10.
  EXPECT_EQ(Parse(Backup()), WithMoney(20));
}
