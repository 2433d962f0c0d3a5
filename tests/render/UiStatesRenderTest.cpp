// How buttons show their state, and what a sprite nobody painted looks like.
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "render/RenderFixture.h"

TEST_F(RenderFixture, ButtonsShowPressedAndDisabledStates) {
  Start("shop_money");
  PastLoading();
  Frames(2);
  const Rect box = BoxOf("Canvas/LanguageButton");
  // The icon-free face above the globe drawn in its middle.
  const Vector2 face{box.x + box.width * 0.5f, box.y + box.height * 0.88f};
  const auto at = [&](const Picture& p) {
    return PixelColor(p, static_cast<int>(face.x), static_cast<int>(face.y));
  };
  const Color normal = at(Shot("button_normal"));

  engine_->input().Press(PixelOf("Canvas/LanguageButton") / PictureScale());
  Frames(1);
  const Picture held = Shot("button_pressed");
  EXPECT_LT(Brightness(at(held)), Brightness(normal) * 0.9f);
  // Pressed, it shrinks a little: its old corner shows what is behind it.
  const Color corner =
      PixelColor(held, static_cast<int>(box.x + 2), static_cast<int>(box.y + box.height / 2));
  EXPECT_GT(Distance(corner, normal), 0.2f);
  engine_->input().Release(PixelOf("Canvas/LanguageButton") / PictureScale());
  Frames(1);
  ASSERT_TRUE(scene().Find("Canvas/LanguagePanel")->activeSelf());

  // Disabled: at 40 % opacity over the room, it is far from its own colour.
  scene().Find("Canvas/LanguagePanel")->SetActive(false);
  scene().Find("Canvas/LanguageButton")->GetComponent<Button>()->interactable = false;
  Frames(1);
  const Color disabled = at(Shot("button_disabled"));
  EXPECT_GT(Distance(disabled, normal), 0.25f);
  EXPECT_LT(Brightness(disabled), Brightness(normal));
}

TEST_F(RenderFixture, UnknownSpriteDrawsALoudPlaceholderAndLogsOnce) {
  Start("shop_money");
  PastLoading();
  GameObject* canvas = scene().Find("Canvas");
  GameObject* odd = canvas->CreateChild("Odd");
  odd->AddComponent<RectTransform>()->sizeDelta = {300, 300};
  odd->AddComponent<Image>()->sprite = "no_such_picture";
  Frames(2);
  Shot("sprite_placeholder");
  const Picture p = Shot("sprite_placeholder");
  const Rect box = BoxOf("Canvas/Odd");
  const int magenta =
      CountPixels(p, box, [](Color c) { return c.r > 0.8f && c.b > 0.8f && c.g < 0.2f; });
  const int black = CountPixels(p, box, [](Color c) { return Brightness(c) < 0.05f; });
  EXPECT_GT(magenta, box.width * box.height * 0.3f);
  EXPECT_GT(black, box.width * box.height * 0.3f);
  int lines = 0;
  for (const std::string& line : platform_->log().lines())
    lines += line.find("\"no_such_picture\"") != std::string::npos;
  EXPECT_EQ(lines, 1);
}
