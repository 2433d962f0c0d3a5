// The three mini-games in play on a tall phone (9:19.5, 1080 x 2340), as a player sees them: the
// pause control in its corner, the clicker's counter, the flying game's ceiling, the dodging
// game's glowing ring and the first drip tip on screen within a second.
#include "engine/graphics/SpriteRenderer.h"
#include "engine/picking/Camera.h"
#include "engine/ui/RectTransform.h"
#include "minigames/EnemyMove.h"
#include "render/RenderFixture.h"
#include "render/SceneRenderer.h"

class MiniGamePhoneRenderTest : public RenderFixture {
 protected:
  MiniGamePhoneRenderTest() { windowSize_ = {1080, 2340}; }

  void TapScreen() {
    engine_->input().Press({540, 960});
    Frames(1);
    engine_->input().Release({540, 960});
    Frames(1);
  }
  // The picture is the game's 1080 x 1920 screen as the window shows it, bars left out.
  Rect Box(const std::string& path) { return BoxOf(path); }
  Vector2 Pixel(Vector3 world) {
    const Vector3 p = Camera::main(scene())->WorldToScreenPoint(world);
    return Vector2{p.x, p.y} * PictureScale();
  }
  int Near(const Picture& p, const Rect& region, Color colour) {
    return CountPixels(p, region, [&](Color c) { return Distance(c, colour) < 0.15f; });
  }
  void ExpectPauseControl(const Picture& p) {
    const Rect button = Box("Canvas/PauseButton");
    EXPECT_GE(button.width, 120 * PictureScale()) << "a finger's size";
    EXPECT_GT(Near(p, button, kAccent1), 200) << "the pause button";
    EXPECT_GT(Near(p, button, kNight), 50) << "its two bars";
  }
  static constexpr Color kAccent1{0.357f, 0.906f, 0.769f, 1};
  static constexpr Color kNight{0.106f, 0.071f, 0.149f, 1};
  static constexpr Color kKnob{1.0f, 0.784f, 0.239f, 1};
};

TEST_F(MiniGamePhoneRenderTest, ClickerInPlayStandsOnItsCounter) {
  Start("", 1, "ClickerScene");
  Frames(2);
  for (int i = 0; i < 20; ++i) TapScreen();
  const Picture play = Shot("phone_clicker_play");
  ExpectPauseControl(play);
  // The lower third: doors with golden knobs, not a flat block.
  const Vector2 knob = Pixel({-0.55f, -3.3f, 0});
  EXPECT_GT(Near(play, {knob.x - 12, knob.y - 12, 24, 24}, kKnob), 100) << "a door's knob";
  const Rect lower{0, 0, static_cast<float>(play.width), static_cast<float>(play.height) / 3};
  EXPECT_GT(ColourVariety(play, lower), 4) << "the counter's front has parts";

  Tap("Canvas/PauseButton");
  const Picture paused = Shot("phone_clicker_paused");
  EXPECT_GT(ColourVariety(paused, Box("Canvas/PausePanel/Window/Title")), 2) << "\"Paused\"";
  for (const char* button : {"ResumeButton", "BackButton"}) {
    EXPECT_GT(
        ColourVariety(paused, Box(std::string("Canvas/PausePanel/Window/") + button + "/Label")), 2)
        << button;
  }
}

TEST_F(MiniGamePhoneRenderTest, SkyflitShowsTheCeilingThatEndsIt) {
  Start("", 1, "Skyflit");
  Frames(2);
  Tap("Canvas/TapToStart");
  for (int i = 0; i < 6; ++i) {
    TapScreen();
    Wait(0.5);
  }
  const Picture play = Shot("phone_skyflit_play");
  ExpectPauseControl(play);
  // The band at the top of the view, across it, in the ground's colours, not the wall's.
  const int top = play.height - 1;
  EXPECT_GT(Distance(PixelColor(play, 200, top - 30), PixelColor(play, 200, top - 300)), 0.1f)
      << "the ceiling is drawn";
}

TEST_F(MiniGamePhoneRenderTest, BoundlyGlowsAndItsFirstDripTipComesAtOnce) {
  Start("", 1, "Boundly");
  Frames(2);
  Tap("Canvas/TapPanel");
  Wait(1);
  const Picture play = Shot("phone_boundly_play");
  ExpectPauseControl(play);
  int onScreen = 0;
  for (EnemyMove* obstacle : scene().FindObjectsOfType<EnemyMove>()) {
    const Vector2 at = Pixel(obstacle->transform().position());
    onScreen += at.x < 1080 + 40;  // its left half at least
  }
  EXPECT_GE(onScreen, 1) << "a drip tip within a second of the start";
  // The token and its glow: accent pixels well around the token's own disc.
  const Vector2 token = Pixel(ObjectAt("Circle/Token")->transform().position());
  EXPECT_GT(CountPixels(play, {token.x - 90, token.y - 90, 180, 180},
                        [](Color c) { return c.g > c.r + 0.08f && c.g > 0.25f; }),
            6000)
      << "a soft glow around the token";
}

// A bonus advert asked and not yet on screen: the win screen waits under its loading line.
TEST_F(MiniGamePhoneRenderTest, ABonusAskedShowsItsLoadingLine) {
  Start("", 1, "ClickerScene");
  Frames(2);  // the service ready, the rewarded unit loaded
  platform_->ads().SetManual(true);
  for (int i = 0; i < 70; ++i) TapScreen();
  ASSERT_TRUE(ObjectAt("Canvas/WonPanel")->activeSelf());
  Tap("Canvas/WonPanel/Window/BonusButton");
  const Picture waiting = Shot("phone_clicker_bonus_waiting");
  EXPECT_FALSE(ObjectAt("Canvas/WonPanel/Window/BonusButton")->activeSelf());
  EXPECT_GT(CountPixels(waiting, Box("Canvas/WonPanel/AdvertWaiting/Label"),
                        [](Color c) { return Brightness(c) > 0.85f; }),
            200)
      << "the loading line reads";
}
