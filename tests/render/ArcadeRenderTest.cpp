// The flying and the dodging games as a player sees them: in play, and on their result screens.
#include "engine/graphics/SpriteRenderer.h"
#include "engine/picking/Camera.h"
#include "minigames/Bird.h"
#include "minigames/Player.h"
#include "render/RenderFixture.h"
#include "render/SceneRenderer.h"

// Adds what the arcade scenes need beyond the fixture: a tap that aims at no object, and a colour
// check for world objects, which are found through the camera instead of by a UI box.
class ArcadeRenderTest : public RenderFixture {
 protected:
  // A finger's tap anywhere, as during play.
  void TapScreen() {
    // The middle of the 1080 by 1920 screen. Press and release get a frame each, so the game sees
    // them as separate events.
    engine_->input().Press({540, 960});
    Frames(1);
    engine_->input().Release({540, 960});
    Frames(1);
  }
  Color At(const Picture& p, Vector2 pixel) {
    return PixelColor(p, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }
  // Seen where the object is: the colour its sprite was painted or tinted with.
  bool Shows(const Picture& p, const std::string& path, Color color) {
    // The path must resolve, since the result is used unchecked. The camera's screen point is
    // scaled to picture pixels, and more than 20 of the roughly 256 pixels in a 16 by 16 square
    // around it must match.
    const Vector3 s =
        Camera::main(scene())->WorldToScreenPoint(ObjectAt(path)->transform().position());
    return CountPixels(p, Around(Vector2{s.x, s.y} * PictureScale(), 8),
                       [&](Color c) { return Distance(c, color) < 0.15f; }) > 20;
  }
  static constexpr Color kAccent1{0.357f, 0.906f, 0.769f, 1};
  static constexpr Color kMoney{1.0f, 0.784f, 0.239f, 1};
};

TEST_F(ArcadeRenderTest, SkyflitInPlayAndOnItsResult) {
  Start("", 1, "Skyflit");
  Frames(2);
  const Picture prompt = Shot("skyflit_prompt");
  EXPECT_GT(ColourVariety(prompt, BoxOf("Canvas/TapToStart/Box/Prompt")), 3) << "the prompt reads";
  Tap("Canvas/TapToStart");
  for (int i = 0; i < 7; ++i) {  // gentle taps hold the droplet up while the first pair comes
    TapScreen();
    Wait(0.5);
  }
  const Picture play = Shot("skyflit_play");
  EXPECT_TRUE(Shows(play, "Bird", kAccent1)) << "the droplet";
  EXPECT_GT(ColourVariety(play, BoxOf("Canvas/TopPanel/Score")), 2) << "the score at the top";
  EXPECT_GE(view_->renderer().stats().sprites, 5) << "backdrop, ground, droplet and a pair";

  Wait(4);  // no more taps: the droplet falls to the ground
  ASSERT_FALSE(scene().FindObjectOfType<Bird>());
  const Picture result = Shot("skyflit_result");
  EXPECT_GT(CountPixels(result, BoxOf("Canvas/WonPanel/Window/Earnings"),
                        [](Color c) { return Distance(c, kMoney) < 0.15f; }),
            50)
      << "the earnings in the money colour";
  // No gap passed: nothing to double, so no bonus button.
  EXPECT_FALSE(ObjectAt("Canvas/WonPanel/Window/BonusButton")->activeSelf());
  for (const char* control : {"BackButton", "PlayAgainButton"}) {
    EXPECT_GT(
        ColourVariety(result, BoxOf(std::string("Canvas/WonPanel/Window/") + control + "/Label")),
        2)
        << control;
  }
}

TEST_F(ArcadeRenderTest, BoundlyInPlayAndOnItsResult) {
  Start("", 1, "Boundly");
  Frames(2);
  Tap("Canvas/TapPanel");
  Wait(4.5);
  Player* player = scene().FindObjectOfType<Player>();
  // The run must still be going, so that the call to OnDead below is what ends it.
  ASSERT_FALSE(player->isDead);
  const Picture play = Shot("boundly_play");
  EXPECT_TRUE(Shows(play, "Circle/Token", kAccent1)) << "the token on its ring";
  EXPECT_GT(ColourVariety(play, BoxOf("Canvas/TextPanel/Score")), 2);
  EXPECT_GE(view_->renderer().stats().sprites, 5) << "backdrop, ring, token and obstacles";

  // Ending the run by a direct call fixes the moment of the hit, whatever the obstacles do.
  player->OnDead();
  Wait(2.1);
  const Picture result = Shot("boundly_result");
  EXPECT_FALSE(Shows(result, "Circle/Token", kAccent1)) << "the token vanished at the hit";
  EXPECT_GT(CountPixels(result, BoxOf("Canvas/WonPanel/Window/Earnings"),
                        [](Color c) { return Distance(c, kMoney) < 0.15f; }),
            50);
}
