/*
 * Starts the menu with chosen music, sound and vibration flags, opens the settings panel and
 * presses its switches. Open sets up the state and Press toggles one row; the checks then compare
 * the switch picture, the audio holders and the flags in the save file. Because a press toggles,
 * the result depends on the flags given to Open.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/MenuSceneFixture.h"
#include "menu/SettingScript.h"
#include "state/SaveJson.h"

class SettingScriptTest : public MenuSceneFixture {
 protected:
  void Open(bool music, bool sound, bool vibration) {
    SaveGame record;
    record.music = music;
    record.sound = sound;
    record.vibration = vibration;
    record.isPromt = true;
    StartWith(record);
    Seconds(4.01);
    At("Canvas/SettingPanel").SetActive(true);
    Frames(1);
  }
  std::string Picture(const char* row) {
    return At(std::string("Canvas/SettingPanel/Window/") + row + "/Switch")
        .GetComponent<Image>()
        ->sprite;
  }
  void Press(const char* row) {
    At(std::string("Canvas/SettingPanel/Window/") + row + "/Switch").GetComponent<Button>()->Tap();
  }
  // Parses the file again at each call instead of asking the running scene, so a flag changed in
  // memory but not written still shows its old value here.
  SaveGame Saved() { return *SaveGameFromJson(FileText(), nullptr); }
  AudioSource& Music() { return *At("Audio/Music").GetComponent<AudioSource>(); }
};

TEST_F(SettingScriptTest, ThePicturesFollowTheFlagsWhenThePanelOpens) {
  Open(false, true, false);
  EXPECT_EQ(Picture("Music"), "switch_off");
  EXPECT_EQ(Picture("Sound"), "switch_on");
  EXPECT_EQ(Picture("Vibration"), "switch_off");
}

TEST_F(SettingScriptTest, MusicStartsFromItsBeginningAndStopsWithItsHolder) {
  Open(false, true, true);
  // The switch must start off, or the press below would turn the music off instead of on.
  ASSERT_FALSE(At("Audio/Music").activeSelf());
  Press("Music");
  EXPECT_TRUE(At("Audio/Music").activeSelf());
  EXPECT_TRUE(Music().isPlaying());
  // Press runs no frame, so playback has had no time to move on from where it started.
  EXPECT_DOUBLE_EQ(Music().time(), 0);
  EXPECT_EQ(Picture("Music"), "switch_on");
  EXPECT_TRUE(Saved().music) << "written at once";

  Seconds(1);
  Press("Music");
  EXPECT_FALSE(At("Audio/Music").activeSelf());
  EXPECT_FALSE(Music().isPlaying());
  EXPECT_EQ(Picture("Music"), "switch_off");
  EXPECT_FALSE(Saved().music) << "the second press is written too";
}

TEST_F(SettingScriptTest, SoundSwitchesItsHolderAndPlaysNothing) {
  Open(true, false, true);
  ASSERT_FALSE(At("Audio/Sound").activeSelf());
  // Taken here so that the check below covers just the press and the two frames after it.
  tp.headless.audio().TakeNew();
  Press("Sound");
  EXPECT_TRUE(At("Audio/Sound").activeSelf());
  EXPECT_TRUE(Saved().sound);
  Frames(2);
  EXPECT_TRUE(tp.headless.audio().TakeNew().empty()) << "switching sound on plays nothing";
  Press("Sound");
  EXPECT_FALSE(At("Audio/Sound").activeSelf());
  EXPECT_FALSE(Saved().sound);
}

TEST_F(SettingScriptTest, VibrationIsSavedAndDoesNotVibrate) {
  Open(true, true, false);
  Press("Vibration");
  EXPECT_EQ(Picture("Vibration"), "switch_on");
  EXPECT_TRUE(Saved().vibration);
  // The flag is already true at this point, so a buzz given as feedback for the press would be
  // counted here.
  EXPECT_EQ(tp.headless.vibration().count(), 0);
}

// The knob stands at the end of its state when the panel opens and slides across when switched.
TEST_F(SettingScriptTest, TheKnobSlidesToTheSideOfTheState) {
  Open(true, true, true);
  const char* knob = "Canvas/SettingPanel/Window/Music/Switch/Knob";
  const float on = PositionOf(knob).x;
  EXPECT_GT(on, 0);
  Press("Music");
  Frames(3);
  EXPECT_LT(PositionOf(knob).x, on) << "on its way";
  // The two off-centre ends are mirror images, +x for on and -x for off. If on were 30, the knob
  // would have to be strictly between 30 and -30 here, which rules out both a jump and a knob that
  // has not moved.
  EXPECT_GT(PositionOf(knob).x, -on);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(PositionOf(knob).x, -on);
}
