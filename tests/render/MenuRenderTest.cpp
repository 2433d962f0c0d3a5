// The front end as a player sees it: the loading bar, the menu objects lit and unlit, the
// tutorial, the play-mode panel and the settings. The pictures stay in the build folder.
#include "render/RenderFixture.h"

static const Color kAccent1{0.357f, 0.906f, 0.769f, 1};  // #5BE7C4

// Distance takes the largest difference among red, green and blue, so each channel must lie within
// 0.15 of the accent.
static bool IsAccent(Color c) {
  return Distance(c, kAccent1) < 0.15f;
}
static bool IsLight(Color c) {
  return Brightness(c) > 0.75f;
}
// A vertical slice of the box between two fractions of its width, at full height. For a width of
// 200, 0.05 to 0.6 starts 10 in and is 110 wide.
static Rect Part(const Rect& r, float from, float to) {
  return {r.x + r.width * from, r.y, r.width * (to - from), r.height};
}
// The middle third of a box's height, clear of its border.
static Rect Middle(const Rect& r) {
  return {r.x, r.y + r.height / 3, r.width, r.height / 3};
}

TEST_F(RenderFixture, TheLoadingBarFillsFromTheLeft) {
  Start("stocked");
  // 132 frames, well inside the loading screen's four seconds, so the bar is caught partly filled.
  Wait(2.2);
  const Picture p = Shot("loading");
  const Rect bar = Middle(BoxOf("Canvas/LoadingScreen/Bar"));
  // At 0.7 the accent fills the left and leaves the right end to the dark track.
  EXPECT_GT(CountPixels(p, Part(bar, 0.05f, 0.6f), IsAccent), bar.width * bar.height * 0.4f);
  // The stretch from 0.6 to 0.8 is left unchecked because the edge of the fill lies there.
  EXPECT_LT(CountPixels(p, Part(bar, 0.8f, 0.95f), IsAccent), bar.width * bar.height * 0.01f);
  EXPECT_GT(CountPixels(p, BoxOf("Canvas/LoadingScreen/Name"), IsLight), 100);
  EXPECT_GT(ColourVariety(p, BoxOf("Canvas/LoadingScreen/Logo")), 3);
}

TEST_F(RenderFixture, TheMenuObjectUnderThePointerGlowsAndTheOthersDoNot) {
  Start("stocked");
  PastLoading();
  const float half = 40 * PictureScale();
  const Rect shop = Around(PixelOf("ShopMenu"), half), play = Around(PixelOf("PlayMenu"), half);
  const Picture dark = Shot("menu_unlit");
  // PixelOf answers in picture pixels while the input takes screen units, so the scale is divided
  // out again.
  engine_->input().Move(PixelOf("ShopMenu") / PictureScale());
  Frames(2);
  const Picture lit = Shot("menu_lit");
  // Looser than IsAccent, so the accent blended with the picture below still counts. Greys and
  // white fail because their red is not below their green.
  const auto glowing = [](Color c) { return c.g > 0.6f && c.b > 0.5f && c.r < c.g; };
  EXPECT_GT(CountPixels(lit, shop, glowing), CountPixels(dark, shop, glowing) + 100)
      << "the register glows";
  EXPECT_EQ(CountPixels(lit, play, glowing), CountPixels(dark, play, glowing))
      << "the cabinet beside it stays as it was";
}

TEST_F(RenderFixture, TheTutorialShowsItsFirstPageOverTheRoom) {
  Start("");
  PastLoading();
  const Picture p = Shot("tutorial");
  const std::string page = "Canvas/Training/Window/Slide0/";
  EXPECT_GT(ColourVariety(p, BoxOf(page + "Icon")), 4);
  EXPECT_GT(CountPixels(p, BoxOf(page + "Title"), IsLight), 300);
  EXPECT_GT(CountPixels(p, BoxOf(page + "Text"), IsLight), 1000) << "the page's text, wrapped";
  EXPECT_GT(CountPixels(p, BoxOf(page + "NextButton"), IsAccent), 2000);
}

TEST_F(RenderFixture, PlayModeShowsAButtonForEachGame) {
  Start("stocked");
  PastLoading();
  Tap("PlayMenu");
  Wait(0.4);
  const Picture p = Shot("play_mode");
  for (const char* game : {"ClickerButton", "SkyflitButton", "BoundlyButton"}) {
    const std::string button = std::string("Canvas/PlayModePanel/") + game;
    EXPECT_GT(ColourVariety(p, BoxOf(button + "/Icon")), 3) << game;
    EXPECT_GT(CountPixels(p, BoxOf(button + "/Label"), IsLight), 200) << game;
  }
}

TEST_F(RenderFixture, SettingsShowEachSwitchWithItsKnobAtItsSide) {
  Start("stocked");  // music on, sound and vibration off
  PastLoading();
  Tap("SettingsMenu");
  Frames(2);
  const Picture p = Shot("settings");
  // Light pixels in the right 45% of the track minus those in the left 45%, with the middle tenth
  // ignored. 800 on the right and 100 on the left give 700, which reads as on; swapped, -700 reads
  // as off.
  const auto knobSide = [&](const char* row) {
    const Rect track = BoxOf(std::string("Canvas/SettingPanel/Window/") + row + "/Switch");
    return CountPixels(p, Part(track, 0.55f, 1), IsLight) -
           CountPixels(p, Part(track, 0, 0.45f), IsLight);
  };
  EXPECT_GT(knobSide("Music"), 500) << "on: the knob at the right";
  EXPECT_LT(knobSide("Sound"), -500) << "off: the knob at the left";
  EXPECT_LT(knobSide("Vibration"), -500);
  EXPECT_GT(CountPixels(p, BoxOf("Canvas/SettingPanel/Window/Music/Switch"), IsAccent), 1000)
      << "the track of a switch that is on";
}
