/*
 * Follows the loading screen on scene time and the tutorial that waits behind it. The screen runs
 * on every load of the main scene, fills its bar in steps, then hides itself and lets the music
 * start. Whether the tutorial shows depends on isPromt in the saved record, so those tests close
 * it and look at the file, the record or a second load.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/Loading.h"
#include "menu/MenuSceneFixture.h"
#include "state/SaveJson.h"

class LoadingTest : public MenuSceneFixture {
 protected:
  float Fill() { return At("Canvas/LoadingScreen/Bar").GetComponent<Image>()->fillAmount; }
  bool Shown(const char* path) { return At(path).activeSelf(); }
  bool MusicPlaying() { return At("Audio/Music").GetComponent<AudioSource>()->isPlaying(); }
};

TEST_F(LoadingTest, TheBarFillsInSecondStepsThenTheScreenGoesAndTheMusicStarts) {
  Start();
  // The times lie just before and just after the steps: the bar is at 0 until 1 s, then at 0.25,
  // 0.7 and 1, and the full bar stays for about another second.
  const struct {
    double at;
    float fill;
    bool shown;
  } timeline[] = {{0.0, 0, true},     {0.95, 0, true}, {1.01, 0.25f, true},
                  {2.01, 0.7f, true}, {3.01, 1, true}, {3.95, 1, true}};
  for (const auto& step : timeline) {
    // The table holds scene times but Seconds takes a duration, hence the difference. For the
    // first row it is 0 and no frame runs.
    Seconds(step.at - engine->time().time);
    EXPECT_FLOAT_EQ(Fill(), step.fill) << "at " << step.at << " s";
    EXPECT_TRUE(Shown("Canvas/LoadingScreen")) << "at " << step.at << " s";
    EXPECT_FALSE(MusicPlaying()) << "at " << step.at << " s";
  }
  // Takes the time from 3.95 s to just past 4 s, where the screen goes.
  Seconds(0.06);
  EXPECT_FALSE(Shown("Canvas/LoadingScreen"));
  EXPECT_TRUE(MusicPlaying());
}

TEST_F(LoadingTest, MusicSwitchedOffStaysSilentWhenTheScreenGoes) {
  SaveGame record;
  record.music = false;
  // Saves the record and loads the scene again, so the setting is read as on a real start.
  StartWith(record);
  Seconds(4.01);
  EXPECT_FALSE(Shown("Canvas/LoadingScreen"));
  EXPECT_FALSE(MusicPlaying()) << "its holder is hidden";
}

TEST_F(LoadingTest, TheTutorialShowsUntilItsCloseWasSaved) {
  Start();
  Seconds(4.01);
  EXPECT_TRUE(Shown("Canvas/Training")) << "a first start";

  At("Canvas/LoadingScreen").GetComponent<Loading>()->ClosePromt();
  EXPECT_TRUE(Shown("Canvas/Training")) << "ClosePromt itself hides nothing";
  // The file is read with no frame or other save in between, so ClosePromt itself must have
  // written it.
  EXPECT_NE(FileText().find("\"isPromt\":true"), std::string::npos) << "written at once";

  Start();
  EXPECT_FALSE(Shown("Canvas/Training")) << "hidden from the next load on, at once";
  EXPECT_TRUE(Shown("Canvas/LoadingScreen")) << "the loading screen comes on every load";
}

TEST_F(LoadingTest, ThePagesLeadToTheCloseControlWhichEndsTheTutorialForGood) {
  Start();
  Seconds(4.01);
  // Slides 0 to 3 each have a next button; Slide4 is the last and has the close button instead.
  for (int page = 0; page < 4; ++page) {
    const std::string slide = "Canvas/Training/Window/Slide" + std::to_string(page);
    ASSERT_TRUE(Shown(slide.c_str()));
    At(slide + "/NextButton").GetComponent<Button>()->Tap();
    EXPECT_FALSE(Shown(slide.c_str()));
  }
  At("Canvas/Training/Window/Slide4/CloseButton").GetComponent<Button>()->Tap();
  EXPECT_FALSE(Shown("Canvas/Training"));
  // With this flag set, the next load keeps the tutorial hidden.
  EXPECT_TRUE(store().saveGames.isPromt);
}

TEST_F(LoadingTest, StartLoadingGameRunsTheBarAgain) {
  Start();
  Seconds(4.01);
  auto* loading = At("Canvas/LoadingScreen").GetComponent<Loading>();
  // Timing starts over with this call: the bar is back at 0 at once, at 0.25 after 1.01 s, and the
  // screen is gone after 4.01 s, as on a load.
  loading->StartLoadingGame();
  EXPECT_TRUE(Shown("Canvas/LoadingScreen"));
  EXPECT_FLOAT_EQ(Fill(), 0);
  Seconds(1.01);
  EXPECT_FLOAT_EQ(Fill(), 0.25f);
  Seconds(3);
  EXPECT_FALSE(Shown("Canvas/LoadingScreen"));
}
