// The jar clicker as a player sees it: the jar filling under the countdown, then the win screen.
#include "engine/graphics/SpriteRenderer.h"
#include "engine/picking/Camera.h"
#include "minigames/ClickerManager.h"
#include "render/RenderFixture.h"

static bool IsLight(Color c) {
  return Brightness(c) > 0.75f;
}

class ClickerRenderTest : public RenderFixture {
 protected:
  void SetUp() override { Start("", 1, "ClickerScene"); }
  // Where a world point is seen, in picture pixels.
  Vector2 Seen(Vector3 world) {
    const Vector3 s = Camera::main(scene())->WorldToScreenPoint(world);
    return Vector2{s.x, s.y} * PictureScale();
  }
};

TEST_F(ClickerRenderTest, TheJarFillsUnderTheCountdownAndTheWinShowsItsEarnings) {
  Frames(1);
  const Picture start = Shot("clicker_start");
  EXPECT_GT(CountPixels(start, BoxOf("Canvas/TextToStart"), IsLight), 200);
  for (int i = 0; i < 26; ++i) Tap("Canvas/TapButton");
  const Picture play = Shot("clicker_play");
  // Half full: the jar's liquid colour stands in its lower part and not in its upper part.
  const ClickerManager& clicker = *scene().FindObjectOfType<ClickerManager>();
  const Transform& liquid = clicker.jarSelect->transform();
  const Color colour = liquid.GetChild(0)->gameObject()->GetComponent<SpriteRenderer>()->color;
  // The liquid is shaded a little darker towards the bottom.
  const auto ofLiquid = [&](Color c) { return Distance(c, colour) < 0.3f; };
  const Vector2 bottom = Seen(liquid.position());
  const float unit = Seen({1, 0, 0}).x - Seen({0, 0, 0}).x;
  EXPECT_GT(CountPixels(play, {bottom.x - unit, bottom.y, 2 * unit, unit}, ofLiquid), unit * unit);
  EXPECT_EQ(CountPixels(play, {bottom.x - unit, bottom.y + 3.5f * unit, 2 * unit, unit}, ofLiquid),
            0);
  EXPECT_GT(CountPixels(play, BoxOf("Canvas/TimerText"), IsLight), 300);

  while (!clicker.wonPanel->activeSelf()) Tap("Canvas/TapButton");
  Frames(1);
  const Picture won = Shot("clicker_won");
  const Color money{1.0f, 0.784f, 0.239f, 1};
  EXPECT_GT(CountPixels(won, BoxOf("Canvas/WonPanel/Window/Earnings"),
                        [&](Color c) { return Distance(c, money) < 0.15f; }),
            300);
  for (const char* label : {"Title", "BackButton/Label"}) {
    EXPECT_GT(CountPixels(won, BoxOf(std::string("Canvas/WonPanel/Window/") + label), IsLight), 100)
        << label;
  }
}
