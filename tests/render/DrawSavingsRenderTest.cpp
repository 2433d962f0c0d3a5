// What the renderer keeps or skips to save drawing: it must never show in the picture.
#include "art/meshes/GameMeshes.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "render/RenderFixture.h"

static bool SamePixels(const Picture& a, const Picture& b) {
  return a.width == b.width && a.height == b.height && a.rgba == b.rgba;
}

TEST_F(RenderFixture, TheShadowMapOfAStillRoomIsKeptUntilACasterMoves) {
  Start("stocked");
  PastLoading();
  Frames(2);
  const Picture first = Shot("kept_shadows_first");
  const Picture kept = Shot("kept_shadows_kept");
  EXPECT_EQ(view_->renderer().stats().shadowMapDraws, 0);
  EXPECT_TRUE(SamePixels(first, kept));

  // The register slides along the counter: its shadow must follow it.
  Transform& register_ = scene().Find("ShopMenu")->transform();
  const Vector3 home = register_.position();
  register_.SetPosition(home + Vector3(0.3f, 0, 0));
  const Picture moved = Shot("kept_shadows_moved");
  EXPECT_EQ(view_->renderer().stats().shadowMapDraws, 1);
  register_.SetPosition(home);
  const Picture back = Shot("kept_shadows_back");
  EXPECT_EQ(view_->renderer().stats().shadowMapDraws, 1);
  EXPECT_FALSE(SamePixels(first, moved));
  EXPECT_TRUE(SamePixels(first, back));
}

// A caster that moves draws again only the part of the map it left and the part it covers now:
// the picture is the one a map drawn whole gives (drawn whole here by a turn of the light and
// back).
TEST_F(RenderFixture, AMovedCasterRedrawsOnlyItsPartOfTheShadowMap) {
  Start("stocked");
  PastLoading();
  Frames(2);
  Shot("shadow_part_before");
  Transform& register_ = scene().Find("ShopMenu")->transform();
  register_.SetPosition(register_.position() + Vector3(0.3f, 0, 0.1f));
  const Picture part = Shot("shadow_part_moved");
  EXPECT_EQ(view_->renderer().stats().shadowMapDraws, 1);
  EXPECT_GT(view_->renderer().stats().shadowMapTexels, 0);
  EXPECT_LT(view_->renderer().stats().shadowMapTexels, 1024 * 1024 / 4);

  Lighting& light = view_->renderer().lighting;
  const Vector3 towards = light.towardsLight;
  light.towardsLight += Vector3(0.05f, 0, 0);
  Shot("shadow_part_turned");
  light.towardsLight = towards;
  const Picture whole = Shot("shadow_part_whole");
  EXPECT_EQ(view_->renderer().stats().shadowMapTexels, 1024 * 1024);
  EXPECT_TRUE(SamePixels(part, whole));
}

// Under the opaque loading screen the world is not drawn; the first frame past it draws the world
// as it is then (here moved while covered), never a picture kept from under the screen.
TEST_F(RenderFixture, AnOpaqueScreenHidesTheWorldUndrawnAndTheNextFrameDrawsItAsItIs) {
  Start("stocked");
  Shot("covered_first");
  const Picture covered = Shot("covered_second");
  EXPECT_EQ(view_->renderer().stats().worldCovered, 1);
  EXPECT_EQ(view_->renderer().stats().shadowMapDraws, 0);
  Shot("covered_third");
  Transform& register_ = scene().Find("ShopMenu")->transform();
  register_.SetPosition(register_.position() + Vector3(0.3f, 0, 0));
  Shot("covered_moved");
  Shot("covered_still");

  // Gone at once, the room as it was under it (past the loading's time the room may change).
  GameObject* loading = scene().Find("LoadingScreen");
  ASSERT_TRUE(loading);
  loading->SetActive(false);
  const Picture first = Shot("uncovered_first");
  EXPECT_EQ(view_->renderer().stats().worldCovered, 0);
  EXPECT_EQ(view_->renderer().stats().worldKept, 0);
  EXPECT_FALSE(SamePixels(covered, first));
  Shot("uncovered_second");
  const Picture kept = Shot("uncovered_kept");
  EXPECT_EQ(view_->renderer().stats().worldKept, 1);
  EXPECT_TRUE(SamePixels(first, kept));
}

TEST_F(RenderFixture, KeptTextLayoutsFollowTheirTextAndCardsOutOfTheScrollViewAreSkipped) {
  Start("stocked");
  PastLoading();
  Frames(2);
  Text* money = ObjectAt("Canvas/Display/MoneyFrame/MoneyText")->GetComponent<Text>();
  ASSERT_TRUE(money);
  const std::string shown = money->text;
  const Picture before = Shot("kept_text_before");
  money->text = shown + "9";
  const Picture changed = Shot("kept_text_changed");
  EXPECT_FALSE(SamePixels(before, changed));
  money->text = shown;
  EXPECT_TRUE(SamePixels(before, Shot("kept_text_back")));

  // The shop's rows scroll sideways: the cards past the right edge are skipped whole.
  Tap("ShopMenu");
  Frames(60);
  Shot("clipped_cards_shop");
  EXPECT_GT(view_->renderer().stats().uiClippedOut, 0);
}

// A world drawn at half the pixels (as on a phone of very high density) and stretched: the room
// is the same picture, a little softer; the UI is drawn at full density over it.
TEST_F(RenderFixture, TheWorldAtHalfItsPixelsIsTheSameRoomSofter) {
  Start("stocked");
  PastLoading();
  Frames(2);
  const Picture full = Shot("world_scale_full");
  view_->renderer().worldScale = 0.5f;
  view_->renderer().worldSamples = 4;
  const Picture half = Shot("world_scale_half");
  ASSERT_EQ(full.rgba.size(), half.rgba.size());
  long long difference = 0;
  for (std::size_t i = 0; i < full.rgba.size(); ++i)
    difference += std::abs(static_cast<int>(full.rgba[i]) - static_cast<int>(half.rgba[i]));
  const double mean = static_cast<double>(difference) / static_cast<double>(full.rgba.size());
  EXPECT_GT(mean, 0.0);
  EXPECT_LT(mean, 4.0);
  // The globe button's picture lies over the room at full density, as drawn before.
  const Rect globe = BoxOf("Canvas/LanguageButton");
  const int x = static_cast<int>(globe.x + globe.width / 2), y = static_cast<int>(globe.y + 4);
  EXPECT_LT(Distance(PixelColor(full, x, y), PixelColor(half, x, y)), 0.02f);
}

// A world that has not changed since the frame before is laid over from its kept picture, at full
// density and at a scale of its own: the same pixels as drawing it. Any input of the world (here
// a material, which moves no shadow) draws it again.
TEST_F(RenderFixture, AnUnchangedWorldIsLaidOverFromItsKeptPicture) {
  Start("stocked");
  PastLoading();
  Frames(2);
  MeshRenderer* look = ObjectAt("ShopMenu")->GetComponentInChildren<MeshRenderer>();
  ASSERT_TRUE(look);
  for (const float scale : {1.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    view_->renderer().worldScale = scale;
    view_->renderer().worldSamples = scale < 1 ? 4 : 1;
    const Picture drawn = Shot("kept_world_drawn");
    Shot("kept_world_again");
    const Picture kept = Shot("kept_world_kept");
    EXPECT_EQ(view_->renderer().stats().worldKept, 1);
    EXPECT_TRUE(SamePixels(drawn, kept));

    const Color color = look->material.color;
    look->material.color = Color{1, 0, 0, 1};
    const Picture recoloured = Shot("kept_world_recoloured");
    EXPECT_EQ(view_->renderer().stats().worldKept, 0);
    EXPECT_FALSE(SamePixels(drawn, recoloured));
    look->material.color = color;
    EXPECT_TRUE(SamePixels(drawn, Shot("kept_world_back")));
    EXPECT_EQ(view_->renderer().stats().worldKept, 0);
  }
}

// A screen on which nothing changes (the open shop over a still room) is copied back whole from
// its kept picture: the same pixels as drawing it. A changed text, the shake or a change in the
// world behind draws it again.
TEST_F(RenderFixture, AnUnchangedScreenIsCopiedBackWholeUntilAnythingOnItChanges) {
  Start("stocked");
  PastLoading();
  Tap("ShopMenu");
  Frames(60);
  const Picture drawn = Shot("kept_frame_drawn");
  Shot("kept_frame_again");
  const Picture kept = Shot("kept_frame_kept");
  EXPECT_EQ(view_->renderer().stats().frameKept, 1);
  EXPECT_TRUE(SamePixels(drawn, kept));

  Text* money = ObjectAt("Canvas/Display/MoneyFrame/MoneyText")->GetComponent<Text>();
  ASSERT_TRUE(money);
  const std::string shown = money->text;
  ASSERT_FALSE(shown.empty());
  // As many letters: the same number of quads, only what they show differs.
  money->text = (shown[0] == '8' ? "7" : "8") + shown.substr(1);
  EXPECT_FALSE(SamePixels(drawn, Shot("kept_frame_text")));
  EXPECT_EQ(view_->renderer().stats().frameKept, 0);
  money->text = shown;

  view_->renderer().viewOffset = {0, 12};
  EXPECT_FALSE(SamePixels(drawn, Shot("kept_frame_shaken")));
  EXPECT_EQ(view_->renderer().stats().frameKept, 0);
  view_->renderer().viewOffset = {0, 0};

  Lighting& light = view_->renderer().lighting;
  const Color key = light.key;
  light.key = Color{1, 0, 0, 1};
  EXPECT_FALSE(SamePixels(drawn, Shot("kept_frame_world")));
  EXPECT_EQ(view_->renderer().stats().frameKept, 0);
  light.key = key;

  EXPECT_TRUE(SamePixels(drawn, Shot("kept_frame_back")));
  Shot("kept_frame_back_again");
  EXPECT_TRUE(SamePixels(drawn, Shot("kept_frame_back_kept")));
  EXPECT_EQ(view_->renderer().stats().frameKept, 1);
}

// A row of the shop that slides draws again only the part of the screen its cards cover, before
// and now, over the kept picture: the same pixels as drawing the whole frame.
TEST_F(RenderFixture, ARowThatSlidesDrawsOnlyItsPartAgain) {
  Start("stocked");
  PastLoading();
  Tap("ShopMenu");
  Frames(60);
  ScrollRect* row = ObjectAt("Canvas/ShopPanel/Liquids")->GetComponent<ScrollRect>();
  ASSERT_TRUE(row);
  Shot("slide_still");
  Shot("slide_again");
  Shot("slide_kept");
  ASSERT_EQ(view_->renderer().stats().frameKept, 1);
  for (const float to : {0.3f, 0.7f, 1.0f}) {
    SCOPED_TRACE(to);
    row->SetHorizontalNormalizedPosition(to);
    const Picture part = Shot("slide_part");
    const FrameStats& stats = view_->renderer().stats();
    EXPECT_GT(stats.framePartDrawn, 0);
    EXPECT_LT(stats.framePartDrawn, part.width * part.height / 2);
    // The shake there and back draws the frame whole.
    view_->renderer().viewOffset = {0, 12};
    Shot("slide_shaken");
    view_->renderer().viewOffset = {0, 0};
    const Picture whole = Shot("slide_whole");
    EXPECT_EQ(view_->renderer().stats().framePartDrawn, 0);
    EXPECT_TRUE(SamePixels(part, whole));
    Shot("slide_whole_kept");  // kept again, for the next slide
  }
}

// The small shapes stand in for the full ones: the same box (the shelves fit products and the
// shadow map finds casters by it), only fewer facets.
TEST(SmallShapes, KeepTheBoxOfTheirFullShape) {
  for (const char* name : {"cylinder", "cone", "sphere", "capsule", "bottle", "pod", "pen"}) {
    SCOPED_TRACE(name);
    const std::optional<MeshData> full = ShapeNamed(name), small = SmallShapeNamed(name);
    ASSERT_TRUE(full && small);
    EXPECT_LT(small->indices.size(), full->indices.size());
    Vector3 fullLow(1e9f), fullHigh(-1e9f), smallLow(1e9f), smallHigh(-1e9f);
    for (const LitVertex& v : full->vertices) {
      fullLow = glm::min(fullLow, v.position);
      fullHigh = glm::max(fullHigh, v.position);
    }
    for (const LitVertex& v : small->vertices) {
      smallLow = glm::min(smallLow, v.position);
      smallHigh = glm::max(smallHigh, v.position);
    }
    EXPECT_LT(glm::length(fullLow - smallLow) + glm::length(fullHigh - smallHigh), 1e-5f);
  }
  EXPECT_FALSE(SmallShapeNamed("box"));
}

// In a small window the shelves' products stand small and are drawn with fewer facets; the
// picture differs from the one with all facets only along a few edges.
TEST_F(RenderFixture, ShapesSmallOnScreenDrawFewerFacetsWithTheSameLook) {
  windowSize_ = {270, 480};
  Start("stocked");
  PastLoading();
  Frames(2);
  const Picture fewer = Shot("small_shapes_fewer");
  EXPECT_GT(view_->renderer().stats().smallMeshes, 6);
  view_->renderer().smallShapes = false;
  const Picture all = Shot("small_shapes_all");
  EXPECT_EQ(view_->renderer().stats().smallMeshes, 0);
  ASSERT_EQ(fewer.rgba.size(), all.rgba.size());
  std::size_t differ = 0;
  for (std::size_t i = 0; i < all.rgba.size(); i += 4) {
    int most = 0;
    for (int c = 0; c < 3; ++c)
      most = std::max(most, std::abs(static_cast<int>(all.rgba[i + c]) - fewer.rgba[i + c]));
    if (most > 8) ++differ;
  }
  EXPECT_GT(differ, 0u);
  EXPECT_LT(differ, all.rgba.size() / 4 / 200);  // under half a per cent of the pixels
}
