/*
 * Taps buttons in the real menu scene and calls their components directly, then checks the current
 * scene's name, the save file's text, the log and the list of opened links. TapGame taps a button
 * of the play panel and runs one frame, after which the callers expect the new scene to be
 * current.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "menu/MenuSceneFixture.h"
#include "menu/Networks.h"
#include "minigames/PlayModeButton.h"

class PlayModeTest : public MenuSceneFixture {
 protected:
  void TapGame(const char* button) {
    At(std::string("Canvas/PlayModePanel/") + button).GetComponent<Button>()->Tap();
    Frames(1);
  }
};

TEST_F(PlayModeTest, AGameNotInTheBuildIsLoggedAndThePlayerStays) {
  StartPastLoading();
  At("Canvas/PlayModePanel").SetActive(true);
  tp.log().TakeNew();
  At("Canvas/PlayModePanel/SkyflitButton").GetComponent<PlayModeButton>()->LoadGameScene("Orbit");
  Frames(1);
  EXPECT_EQ(scene().name(), "MainScene");
  EXPECT_TRUE(At("Canvas/PlayModePanel").activeSelf()) << "the panel stays as it was";
  EXPECT_TRUE(tp.log().Contains("scene \"Orbit\" is not registered"));
}

TEST_F(PlayModeTest, EachButtonLoadsItsSceneAndLeavesTheSaveAlone) {
  for (const char* name : {"ClickerScene", "Skyflit", "Boundly"}) {
    // An empty builder is enough, because after the tap the test reads just the scene's name and
    // the save file.
    engine->RegisterScene(name, [](Scene&) {});
  }
  const struct {
    const char* button;
    const char* scene;
  } cases[] = {{"ClickerButton", "ClickerScene"},
               {"SkyflitButton", "Skyflit"},
               {"BoundlyButton", "Boundly"}};
  for (const auto& c : cases) {
    SaveGame record;
    record.isPromt = true;
    record.amountAdsCheck = 4;
    StartWith(record);
    Seconds(4.01);
    // Taken after the wait and before the tap, so whatever the start itself wrote is already in it
    // and a difference can come only from the launch.
    const std::string before = FileText();
    At("Canvas/PlayModePanel").SetActive(true);
    TapGame(c.button);
    EXPECT_EQ(scene().name(), c.scene);
    EXPECT_EQ(FileText(), before) << "launching does not count towards adverts";
  }
}

TEST_F(PlayModeTest, TheLinkOpensOnlyWebAddresses) {
  StartPastLoading();
  At("Canvas/SettingPanel").SetActive(true);
  At("Canvas/SettingPanel/Window/WebsiteButton").GetComponent<Button>()->Tap();
  ASSERT_EQ(tp.headless.webLinks().opened().size(), 1u);
  EXPECT_EQ(tp.headless.webLinks().opened()[0].rfind("https://", 0), 0u);

  tp.log().TakeNew();
  At("Canvas/SettingPanel/Window/WebsiteButton")
      .GetComponent<Networks>()
      ->OpenUrl("file:///etc/passwd");
  // The list still holds the link of the first tap, so a size of 1 means the refused address was
  // not added.
  EXPECT_EQ(tp.headless.webLinks().opened().size(), 1u);
  EXPECT_TRUE(tp.log().Contains("web link refused")) << "refused with a log line";
}
