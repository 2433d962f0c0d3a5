// The seller as a player sees it: the figure behind the counter at the moments of its gestures,
// and the shop's seller cards and preview.
#include "engine/picking/Camera.h"
#include "engine/ui/Text.h"
#include "render/RenderFixture.h"

static constexpr const char* kFigure = "SellerStand/#0/Rig/Body";

static bool IsSkinOf(Color c, Color skin) {
  return Distance(c, skin) < 0.2f;
}

class SellerRenderTest : public RenderFixture {
 protected:
  // Events come every so often; the player refuses them, so that the room is in view.
  void WaitInTheRoom(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
      if (scene().Find("EventCanvas/EventPanel")) {
        Tap("EventCanvas/EventPanel/EventWindow/RefuseButton");
        frame += 2;
      } else {
        Frames(1);
      }
    }
  }
  // Where a part of the figure is seen, in picture pixels.
  Vector2 PartAt(const std::string& part) {
    GameObject* o = ObjectAt(std::string(kFigure) + "/" + part);
    EXPECT_TRUE(o) << part;
    if (!o) return {0, 0};
    const Vector3 at = Camera::main(scene())->WorldToScreenPoint(o->transform().position());
    return Vector2{at.x, at.y} * PictureScale();
  }
};

TEST_F(SellerRenderTest, GesturesBehindTheCounterArePlainlyVisible) {
  Start("");  // a new game: the first seller stands behind the counter
  // Out of the way without waiting, so the gestures keep their times from the scene's start.
  ObjectAt("Canvas/LoadingScreen")->SetActive(false);
  ObjectAt("Canvas/Training")->SetActive(false);
  const Color skin{0.945f, 0.78f, 0.63f, 1};  // Alex's
  WaitInTheRoom(1);
  const Picture idle = Shot("seller_idle");
  const Vector2 leftIdle = PartAt("LeftHand/Hand"), rightIdle = PartAt("RightHand/Hand");
  const Vector2 face = PartAt("Head/Face");
  EXPECT_GT(CountPixels(idle, Around(face, 30), [&](Color c) { return IsSkinOf(c, skin); }), 120);

  // The cash gesture: the left hand is raised towards the customer, in front of the counter's edge.
  WaitInTheRoom(30.5);
  const Picture cash = Shot("seller_cash");
  const Vector2 leftCash = PartAt("LeftHand/Hand");
  EXPECT_GT(leftCash.y - leftIdle.y, 25);
  // The hand, and the note it holds out.
  EXPECT_GT(CountPixels(cash, Around(leftCash, 12),
                        [&](Color c) {
                          const bool green = c.g > 0.3f && c.g > c.r * 1.3f && c.g > c.b * 1.3f;
                          return IsSkinOf(c, skin) || green;
                        }),
            60);

  // The raised right hand, high above the shoulder.
  WaitInTheRoom(19);
  const Picture raised = Shot("seller_raised_hand");
  const Vector2 rightRaised = PartAt("RightHand/Hand");
  EXPECT_GT(rightRaised.y - rightIdle.y, 100);
  EXPECT_GT(
      CountPixels(raised, Around(rightRaised, 12), [&](Color c) { return IsSkinOf(c, skin); }), 30);
}

TEST_F(SellerRenderTest, CardsShowPortraitsAndThePreviewTheTurningFigure) {
  Start("sellers");
  PastLoading();
  Tap("ShopMenu");
  Wait(0.4);
  Frames(30);
  const Picture cards = Shot("seller_cards");
  const Rect alex = BoxOf("Canvas/ShopPanel/Sellers/Content/#0");
  EXPECT_GT(ColourVariety(cards, alex), 6);
  EXPECT_GT(CountPixels(cards, BoxOf("Canvas/ShopPanel/Sellers/Content/#0/Description"),
                        [](Color c) { return Brightness(c) > 0.75f; }),
            20);
  // The standing of each card in view, on its pill: Alex chosen, Bryan his price.
  for (int i = 0; i < 2; ++i) {
    const std::string standing =
        "Canvas/ShopPanel/Sellers/Content/#" + std::to_string(i) + "/Standing";
    EXPECT_FALSE(ObjectAt(standing)->GetComponent<Text>()->text.empty()) << standing;
    EXPECT_GT(CountPixels(cards, BoxOf(standing), [](Color c) { return Brightness(c) > 0.75f; }),
              20)
        << standing;
  }

  Tap("Canvas/ShopPanel/Sellers/Content/#1");  // Bryan, not owned
  Frames(30);
  const Picture preview = Shot("seller_preview");
  const Rect panel = BoxOf("Canvas/ShopPanel/SellerPreview");
  const Color shirt{0.24f, 0.435f, 0.847f, 1};  // Bryan's blue
  EXPECT_GT(CountPixels(preview, panel, [&](Color c) { return Distance(c, shirt) < 0.15f; }),
            panel.width * panel.height / 200);
  EXPECT_GT(CountPixels(preview, BoxOf("Canvas/ShopPanel/SellerPreview/ActionButton/Label"),
                        [](Color c) { return Brightness(c) < 0.3f; }),
            40);
  EXPECT_GT(CountPixels(preview, BoxOf("Canvas/ShopPanel/SellerPreview/BackButton/Icon"),
                        [](Color c) { return Brightness(c) > 0.75f; }),
            150);
  Frames(90);  // the figure turns
  Shot("seller_preview_turned");
}

TEST_F(SellerRenderTest, EyesShowThroughTheGlasses) {
  Start("stocked_seller");  // Bryan, who wears glasses, stands behind the counter
  PastLoading();
  ASSERT_TRUE(ObjectAt(std::string(kFigure) + "/Head/Glasses"));
  const Picture p = Shot("seller_glasses");
  // Around each eye: the white is seen, and the frames are thin, not a dark bar over the eyes.
  for (const char* eye : {"Head/LeftEye/White", "Head/RightEye/White"}) {
    const Rect around = Around(PartAt(eye), 6);
    const int dark = CountPixels(p, around, [](Color c) { return Brightness(c) < 0.25f; });
    const int white = CountPixels(p, around, [](Color c) { return Brightness(c) > 0.6f; });
    EXPECT_GT(white, 15) << eye;
    EXPECT_LT(dark, 60) << eye;
  }
}
