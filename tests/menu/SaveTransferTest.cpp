/*
 * Checks how a save leaves the game as a file and comes back as one, with HandedFiles standing in
 * for the platform's file exchange. Export hands over the bytes of the save file. Import asks for
 * a file, and the answer is collected in a later frame. A file that reads becomes the save, the
 * old save becomes the backup, and the main scene starts again. One that does not read shows a
 * message and leaves both files and the game in memory alone.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <regex>

#include "engine/platform/FileExchange.h"
#include "engine/ui/Button.h"
#include "menu/MenuSceneFixture.h"
#include "menu/SaveTransfer.h"
#include "state/SaveJson.h"

// The player's side of the exchange: what was offered, and the file they will pick.
class HandedFiles final : public FileExchange {
 public:
  bool Offer(const std::string& fileName, std::string_view bytes) override {
    offeredName = fileName;
    offered = std::string(bytes);
    return true;
  }
  void Pick(std::size_t maxBytes) override {
    asked = true;
    askedMax = maxBytes;
  }
  std::optional<Picked> TakePicked() override {
    // Moving from an optional leaves it holding a moved-from value, not empty. Without the reset
    // below, the next call would hand out the same pick again with its contents gone.
    std::optional<Picked> taken = std::move(picked);
    picked.reset();
    return taken;
  }

  std::string offeredName, offered;
  bool asked = false;
  std::size_t askedMax = 0;
  std::optional<Picked> picked;
};

class SaveTransferTest : public MenuSceneFixture {
 protected:
  void Open(bool exchange = true) {
    // Must be set before StartWith, because the scene decides while it is built whether the export
    // and import controls exist.
    if (exchange) tp.platform().fileExchange = &files;
    SaveGame record;
    record.isPromt = true;
    record.money = 1234;
    StartWith(record);
    // Lets the loading screen go first, as a player would have to before opening the settings.
    Seconds(4.01);
    At("Canvas/SettingPanel").SetActive(true);
    Frames(1);
  }
  void Press(const char* button) {
    At(std::string("Canvas/SettingPanel/Window/") + button).GetComponent<Button>()->Tap();
  }
  // The player picks a file with these bytes (or one the browser could not read).
  void PickFile(std::string bytes, std::string error = "") {
    Press("ImportButton");
    ASSERT_TRUE(files.asked);
    EXPECT_EQ(files.askedMax, SaveData::kMaxFileBytes);
    // The answer is put in place only after the button has asked for it, as with a real file
    // dialog. Frames must then run, since the game collects the pick by itself.
    files.picked = FileExchange::Picked{std::move(bytes), std::move(error)};
    Frames(2);
  }
  bool Shown(const char* message) {
    return At(std::string("Canvas/SettingPanel/Window/") + message).activeInHierarchy();
  }
  // If there is no backup the stream fails to open and this gives an empty text, so comparing
  // before and after also notices a backup that newly appears.
  std::string BackupText() const {
    std::ifstream in(tp.dir.path() / (std::string(SaveData::kFileName) + SaveData::kBackupSuffix),
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  HandedFiles files;
};

TEST_F(SaveTransferTest, OnlyAPlatformThatExchangesFilesShowsTheControls) {
  Open(false);
  EXPECT_EQ(At("Canvas/SettingPanel/Window").transform().Find("ExportButton"), nullptr);
  EXPECT_EQ(At("Canvas/SettingPanel/Window").transform().Find("ImportButton"), nullptr);
  EXPECT_EQ(scene().FindObjectOfType<SaveTransfer>(), nullptr);
}

TEST_F(SaveTransferTest, ExportOffersTheSaveFileByteForByteUnderTodaysDate) {
  Open();
  Press("ExportButton");
  EXPECT_EQ(files.offered, FileText());
  EXPECT_EQ(SaveGameFromJson(files.offered, nullptr)->money, 1234);
  // The pattern fixes the shape of the name, and the comparison with SaveExportName below fixes
  // the day.
  EXPECT_TRUE(
      std::regex_match(files.offeredName, std::regex(R"(mistmarket-save-\d{4}-\d{2}-\d{2}\.json)")))
      << files.offeredName;
  EXPECT_EQ(SaveExportName(std::time(nullptr)), files.offeredName);
}

TEST_F(SaveTransferTest, AGoodFileBecomesTheSaveTheOldOneTheBackupAndTheGameStartsOnIt) {
  Open();
  // Read before the import, since afterwards these bytes should be found only in the backup.
  const std::string before = FileText();
  SaveGame imported;
  imported.isPromt = true;
  imported.money = 777;
  imported.rutation = 12;
  const std::string text = SaveGameToJson(imported);
  PickFile(text);
  // The main scene started again: behind its loading screen, the settings closed.
  EXPECT_EQ(scene().name(), "MainScene");
  EXPECT_TRUE(At("Canvas/LoadingScreen").activeSelf());
  EXPECT_FALSE(At("Canvas/SettingPanel").activeSelf());
  EXPECT_EQ(FileText(), text);
  EXPECT_EQ(BackupText(), before);
  EXPECT_EQ(store().saveGames.money, 777);
  EXPECT_EQ(store().saveGames.rutation, 12);
}

TEST_F(SaveTransferTest, AFileThatDoesNotReadIsRefusedAndNothingChanges) {
  struct Case {
    const char* what;
    std::string bytes, error;
  };
  // 99999999999 is well-formed JSON but above 2147483647, the largest signed 32-bit number. The
  // last two cases both carry no bytes and differ in the error text: one is a file that is empty,
  // the other a file that could not be read.
  const Case cases[] = {
      {"not JSON", "this is not a save", ""},
      {"cut short", R"({"money":5,"reputation")", ""},
      {"a member of the wrong type", R"({"money":"lots"})", ""},
      {"a number beyond 32 bits", R"({"money":99999999999})", ""},
      {"not an object", "[1,2,3]", ""},
      {"empty", "", ""},
      {"unreadable in the browser", "", "the file is larger than 268435456 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Assigned in place, so the platform's pointer to files stays valid while the earlier offer,
    // request and pick are forgotten.
    files = HandedFiles();
    Open();
    // Taken after Open, which saves its own record and may thereby change both files.
    const std::string file = FileText(), backup = BackupText();
    EXPECT_FALSE(Shown("ImportRefused"));
    PickFile(c.bytes, c.error);
    EXPECT_TRUE(Shown("ImportButton")) << "the game goes on, the settings open";
    EXPECT_TRUE(Shown("ImportRefused"));
    EXPECT_FALSE(Shown("ImportNotWritten"));
    EXPECT_EQ(FileText(), file);
    EXPECT_EQ(BackupText(), backup);
    // The 1234 that Open stored: not even the "cut short" case, whose money of 5 is readable, may
    // be applied in part.
    EXPECT_EQ(store().saveGames.money, 1234);
    // Shown again, the panel has no message from before.
    At("Canvas/SettingPanel").SetActive(false);
    At("Canvas/SettingPanel").SetActive(true);
    EXPECT_FALSE(Shown("ImportRefused"));
  }
}
