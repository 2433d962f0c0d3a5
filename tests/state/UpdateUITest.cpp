#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Scene.h"
#include "engine/platform/Folders.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/SaveData.h"
#include "state/UpdateUI.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

class UpdateUITest : public EngineFixture {
 protected:
  UpdateUITest() {
    folders.persistentDataPath = data.path();
    platform.prefs = &prefs;
    platform.folders = &folders;
  }

  // A first start each time, so that the store keeps this record.
  UpdateUI& Start(const SaveGame& record) {
    prefs.DeleteKey(SaveData::kPrefsKey);
    std::filesystem::remove_all(data.path());  // no save file either: a new game
    std::filesystem::create_directories(data.path());
    Scene& scene = Load([record](Scene& s) {
      auto* store = s.CreateObject("State")->AddComponent<SaveData>();
      store->startingRecord = record;
      auto* ui = s.CreateObject("Display")->AddComponent<UpdateUI>();
      ui->data = store;
      ui->_money = s.CreateObject("Money")->AddComponent<Text>();
      ui->_rutation = s.CreateObject("Rutation")->AddComponent<Text>();
      ui->rutationIcon = s.CreateObject("Icon")->AddComponent<Image>();
      ui->rutationPanel = s.CreateObject("Panel")->AddComponent<Image>();
      ui->_badRutationIcon = "badIcon";
      ui->_goodRutationIcon = "goodIcon";
      ui->_badRutationPanel = "badPanel";
      ui->_goodRutationPanel = "goodPanel";
      ui->music = s.CreateObject("Music");
      ui->sound = s.CreateObject("Sound");
    });
    return *scene.FindObjectOfType<UpdateUI>();
  }

  TempDir data;
  Folders folders;
  MemoryPrefs prefs;
};

TEST_F(UpdateUITest, ShowsShortFormsAndTheLookOfTheReputationsSign) {
  struct Case {
    std::int32_t money, rutation;
    const char *moneyText, *rutationText, *icon, *panel;
  };
  const Case cases[] = {
      {1500, 0, "1.5 K", "0", "goodIcon", "goodPanel"},
      {999999, -1, "1000 K", "-1", "badIcon", "badPanel"},
      {1000000, 15, "1 M", "15", "goodIcon", "goodPanel"},
      {INT32_MIN, INT32_MIN, "-2147483648", "-2147483648", "badIcon", "badPanel"},
  };
  for (const Case& c : cases) {
    SaveGame record;
    record.money = c.money;
    record.rutation = c.rutation;
    UpdateUI& ui = Start(record);
    SCOPED_TRACE(c.moneyText);
    EXPECT_EQ(ui._money->text, c.moneyText);
    EXPECT_EQ(ui._rutation->text, c.rutationText);
    EXPECT_EQ(ui.rutationIcon->sprite, c.icon);
    EXPECT_EQ(ui.rutationPanel->sprite, c.panel);
  }
}

TEST_F(UpdateUITest, StartAppliesTheSwitchesAndARefreshReadsTheStoreAgain) {
  SaveGame record;
  record.music = true;
  record.sound = false;
  UpdateUI& ui = Start(record);
  EXPECT_TRUE(ui.music->activeSelf());
  EXPECT_FALSE(ui.sound->activeSelf());

  ui.data->saveGames.rutation = -20;
  EXPECT_EQ(ui._rutation->text, "0");  // only a refresh shows a change
  ui.UpdateResourseUI();
  EXPECT_EQ(ui._rutation->text, "-20");
  EXPECT_EQ(ui.rutationIcon->sprite, "badIcon");
}
