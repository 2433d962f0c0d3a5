#include <cmath>

#include "engine/ui/UiPointer.h"
#include "engine/ui/UiTestSupport.h"

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, HalfSizeScreenHalvesEveryBox) {
  engine->SetScreenSize(540, 960);
  RectTransform *panel = nullptr, *inset = nullptr, *corner = nullptr;
  Scene& s = Load([&](Scene& sc) {
    GameObject* canvas = MakeCanvas(sc);
    panel = MakeBox(canvas, "Panel", {100, 200}, {400, 300});
    inset = MakeBox(panel->gameObject(), "Inset", {10, 10}, {-20, -20});
    // Anchors at opposite corners make sizeDelta relative to the parent: 400 - 20 = 380 by 300 -
    // 20 = 280.
    inset->anchorMin = {0, 0};
    inset->anchorMax = {1, 1};
    inset->pivot = {0, 0};
    corner = MakeBox(canvas, "Corner", {-10, -10}, {100, 50});
    corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};
  });
  EXPECT_NE(s.FindSystem<UiPointer>(), nullptr) << "the first canvas brings the pointer system";
  EXPECT_FLOAT_EQ(s.Find("Canvas")->GetComponent<Canvas>()->scaleFactor(), 0.5f);

  // The centre is (540 + 100, 960 + 200) = (640, 1160) in canvas units; minus half the size, that
  // is (440, 1010). The screen rect has half of each number.
  ExpectRectNear(panel->GetWorldRect(), {440, 1010, 400, 300});
  ExpectRectNear(panel->GetScreenRect(), {220, 505, 200, 150});
  // rect() is measured from the box's own pivot, so a centred pivot gives negative corners and the
  // inset's corner pivot gives 0, 0.
  ExpectRectNear(panel->rect(), {-200, -150, 400, 300});
  ExpectRectNear(inset->GetWorldRect(), {450, 1020, 380, 280});
  ExpectRectNear(inset->rect(), {0, 0, 380, 280});
  ExpectRectNear(corner->GetScreenRect(), {485, 930, 50, 25});

  // Scale turns about the pivot and carries down to the children.
  inset->transform().SetLocalScale({2, 2, 1});
  ExpectRectNear(inset->GetWorldRect(), {450, 1020, 760, 560});
  panel->transform().SetLocalScale({0.5f, 0.5f, 1});
  ExpectRectNear(panel->GetWorldRect(), {540, 1085, 200, 150});
  // The inset's corner was (-190, -140) from the panel's pivot and is now (-95, -70), which gives
  // (545, 1090). Its own scale 2 and the panel's 0.5 cancel out in the size.
  ExpectRectNear(inset->GetWorldRect(), {545, 1090, 380, 280});

  // The layout pass writes the Transforms: a box's world position is its pivot in screen pixels.
  Frames(1);
  const Vector3 p = panel->transform().position();
  EXPECT_NEAR(p.x, 320, 1e-3);
  EXPECT_NEAR(p.y, 580, 1e-3);
  EXPECT_NEAR(inset->transform().position().x, 545 * 0.5f, 1e-3);
}

TEST_F(RectTransformTest, TallScreenBlendsWidthAndHeightRatios) {
  engine->SetScreenSize(1080, 2400);
  RectTransform *full = nullptr, *corner = nullptr;
  Canvas* canvas = nullptr;
  Load([&](Scene& sc) {
    GameObject* c = MakeCanvas(sc);
    canvas = c->GetComponent<Canvas>();
    full = MakeBox(c, "Full", {0, 0}, {0, 0});
    full->FillParent();
    corner = MakeBox(c, "Corner", {-10, -10}, {100, 50});
    corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};
  });
  const float s = std::sqrt(1.25f);  // width ratio 1, height ratio 1.25, matched half-way
  EXPECT_NEAR(canvas->scaleFactor(), s, 1e-5);
  EXPECT_NEAR(canvas->size().y, 2400 / s, 1e-2);
  ExpectRectNear(full->GetScreenRect(), {0, 0, 1080, 2400}, 1e-2f);
  ExpectRectNear(corner->GetScreenRect(), {1080 - 110 * s, 2400 - 60 * s, 100 * s, 50 * s}, 1e-2f);

  canvas->matchWidthOrHeight = 0;
  EXPECT_NEAR(canvas->scaleFactor(), 1, 1e-6);
  ExpectRectNear(corner->GetScreenRect(), {970, 2340, 100, 50}, 1e-3f);

  // Expanding: the reference fits whole, the canvas grows along the longer side.
  canvas->expandToScreen = true;
  EXPECT_NEAR(canvas->scaleFactor(), 1, 1e-6);
  EXPECT_NEAR(canvas->size().y, 2400, 1e-2);
  engine->SetScreenSize(1536, 2048);  // 3:4: the height ratio is the smaller
  EXPECT_NEAR(canvas->scaleFactor(), 2048.0f / 1920, 1e-5);
  EXPECT_NEAR(canvas->size().x, 1536 / (2048.0f / 1920), 1e-2);
  EXPECT_NEAR(canvas->size().y, 1920, 1e-2);
}

TEST_F(RectTransformTest, TransformsAreLaidOutWhenTheSceneStarts) {
  RectTransform* panel = nullptr;
  Load([&](Scene& sc) {
    // Fields set directly, as a scene builder does, never through the setters.
    panel = MakeBox(MakeCanvas(sc), "Panel", {0, 0}, {400, 300});
    panel->anchoredPosition = {100, 200};
  });
  // No frame has run yet: the canvas's start has placed the Transform.
  EXPECT_NEAR(panel->transform().localPosition().x, 100, 1e-3);
  // Both pivots are centred, so the local position equals anchoredPosition.
  EXPECT_NEAR(panel->transform().localPosition().y, 200, 1e-3);
}
