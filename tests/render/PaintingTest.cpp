// The pure parts of the window build: the letterbox and the painting of sprites.
#include <gtest/gtest.h>

#include "app/window/ShakeVibration.h"
#include "art/sprites/GameSprites.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/SpriteImage.h"
#include "render/Window.h"

TEST(Letterbox, KeepsTheScreenWholeAtNineBySixteenWithBarsOnTheLongSide) {
  struct Case {
    int width, height;
    ScissorRect expected;
  };
  const Case cases[] = {
      {1080, 1920, {0, 0, 1080, 1920, true}},
      {540, 960, {0, 0, 540, 960, true}},
      {1920, 1080, {656, 0, 608, 1080, true}},   // landscape: bars left and right
      {1080, 2400, {0, 240, 1080, 1920, true}},  // a tall phone: bars above and below
      {1, 1, {0, 0, 1, 1, true}},                // never an empty viewport
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LetterboxFor(c.width, c.height, {1080, 1920}), c.expected)
        << c.width << "x" << c.height;
  }
}

// The screen takes the drawable's shape from 3:4 to 9:21, so that the letterbox is the whole
// drawable; outside that range it has the nearest shape, and bars.
TEST(Letterbox, TheScreenFillsEveryPortraitShapeFromThreeByFourToNineByTwentyOne) {
  struct Case {
    int width, height;
    ScreenSize screen;
    ScissorRect box;
  };
  const Case cases[] = {
      {1080, 1920, {1080, 1920}, {0, 0, 1080, 1920, true}},
      {540, 1170, {1080, 2340}, {0, 0, 540, 1170, true}},      // 9:19.5
      {1170, 2532, {1080, 2337}, {0, 0, 1170, 2532, true}},    // a rounded pixel makes no bar
      {1080, 2520, {1080, 2520}, {0, 0, 1080, 2520, true}},    // 9:21
      {1536, 2048, {1080, 1440}, {0, 0, 1536, 2048, true}},    // 3:4, a tablet
      {1080, 2800, {1080, 2520}, {0, 140, 1080, 2520, true}},  // taller: bars above and below
      {1920, 1080, {1080, 1440}, {555, 0, 810, 1080, true}},   // landscape: bars on the sides
  };
  for (const Case& c : cases) {
    const ScreenSize s = ScreenSizeFor(c.width, c.height);
    EXPECT_EQ(s, c.screen) << c.width << "x" << c.height;
    EXPECT_EQ(LetterboxFor(c.width, c.height,
                           {static_cast<float>(s.width), static_cast<float>(s.height)}),
              c.box)
        << c.width << "x" << c.height;
  }
}

TEST(SpriteImage, TrianglesFillInEitherWindingWithSmoothEdges) {
  for (bool clockwise : {true, false}) {
    SpriteImage image(32, 32);
    const Vector2 a{2, 2.5f}, b{30, 2.5f}, c{16, 30};
    if (clockwise) {
      image.FillTriangle(a, b, c, {1, 0, 0, 1});
    } else {
      image.FillTriangle(a, c, b, {1, 0, 0, 1});
    }
    EXPECT_FLOAT_EQ(image.At(16, 12).a, 1) << clockwise;
    EXPECT_FLOAT_EQ(image.At(1, 30).a, 0) << clockwise;
    // An edge pixel is partly covered.
    const float edge = image.At(16, 2).a;
    EXPECT_GT(edge, 0.2f);
    EXPECT_LT(edge, 0.8f);
  }
}

TEST(SpriteAtlas, KnowsWhatWasAddedAndRefusesWhatCannotFit) {
  SpriteAtlas atlas;
  SpriteImage dot(16, 16);
  dot.FillCircle(8, 8, 6, {0, 1, 0, 1});
  ASSERT_TRUE(atlas.Add("dot", dot, 4));
  const SpriteAtlas::Region* r = atlas.Find("dot");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->width, 16);
  EXPECT_FLOAT_EQ(r->border, 4);
  EXPECT_NEAR((r->u1 - r->u0) * SpriteAtlas::kSize, 16, 1e-3);
  EXPECT_EQ(atlas.Find("nothing"), nullptr);
  // The region holds the picture's pixels: the dot's centre is green.
  const auto x = static_cast<std::size_t>(r->u0 * SpriteAtlas::kSize) + 8;
  const auto y = static_cast<std::size_t>(r->v0 * SpriteAtlas::kSize) + 8;
  EXPECT_EQ(atlas.pixels()[(y * SpriteAtlas::kSize + x) * 4 + 1], 255);
  EXPECT_FALSE(atlas.Add("huge", SpriteImage(SpriteAtlas::kSize + 1, 4)));
}

// The atlas packs in rows as tall as their tallest sprite: everything painted must still fit, with
// room left for the product icons drawn at start-up.
TEST(GameSprites, EveryPictureFitsWithRoomForTheIcons) {
  SpriteAtlas atlas;
  PaintGameSprites(atlas);
  for (const char* name :
       {"flag_tr_TR", "icon_money", "view_stand", "background", "ground", "jar", "jar_glass",
        "jar_liquid", "flyer", "pipe", "coin", "circle", "ring", "obstacle"}) {
    EXPECT_NE(atlas.Find(name), nullptr) << name;
  }
  for (int i = 0; i < 40; ++i)
    EXPECT_TRUE(atlas.Reserve("icon" + std::to_string(i), 192, 192)) << i;
}

TEST(ShakeVibration, ShakesForAMomentThenStandsStill) {
  ShakeVibration shake;
  EXPECT_EQ(shake.Step(1.0 / 60), Vector2(0, 0));
  shake.Vibrate();
  float largest = 0;
  int moving = 0;
  for (int i = 0; i < 30; ++i) {
    const Vector2 offset = shake.Step(1.0 / 60);
    largest = std::max(largest, glm::length(offset));
    if (glm::length(offset) > 0) ++moving;
  }
  EXPECT_GT(largest, 2);
  EXPECT_LE(largest, ShakeVibration::kPixels * 1.2f);
  EXPECT_LE(moving, 10);  // 150 ms at 60 frames a second
  EXPECT_EQ(shake.Step(1.0 / 60), Vector2(0, 0));
}
