/*
 * Loads small scenes with a chosen saved record and reads back the texts and sprite names that
 * UpdateUI sets. Start does the loading: it drops the earlier save, builds a store and a display
 * around it, and returns the UI of the loaded scene.
 */
#include <gtest/gtest.h>

#include <climits>

#include "state/CatalogueFixture.h"

class UpdateUITest : public CatalogueFixture {
 protected:
  // A first start each time, so that the store keeps this record.
  UpdateUI& Start(const SaveGame& record) {
    ForgetSavedGame();
    Scene& scene = Load([record](Scene& s) {
      auto* store = s.CreateObject("State")->AddComponent<SaveData>();
      store->startingRecord = record;
      UpdateUI* ui = BuildDisplay(s, store);
      // Four different names, so that a mix-up of good and bad, or of icon and panel, shows in the
      // checks.
      ui->_badRutationIcon = "badIcon";
      ui->_goodRutationIcon = "goodIcon";
      ui->_badRutationPanel = "badPanel";
      ui->_goodRutationPanel = "goodPanel";
    });
    return *scene.FindObjectOfType<UpdateUI>();
  }
};

TEST_F(UpdateUITest, ShowsShortFormsAndTheLookOfTheReputationsSign) {
  struct Case {
    std::int32_t money, rutation;
    const char *moneyText, *rutationText, *icon, *panel;
  };
  // 999999 rounds up to "1000 K" and does not turn into "1 M"; a rutation of 0 counts as good.
  // INT32_MIN has no positive counterpart in 32 bits, so it is expected in full.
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
