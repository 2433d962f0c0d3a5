// Sprites under an orthographic camera: tint, flip, sorting order, the transform's scale and turn,
// and the UI drawn over them.
#include "engine/graphics/SpriteRenderer.h"
#include "engine/picking/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "render/RenderFixture.h"
#include "render/SceneRenderer.h"

static SpriteRenderer* AddSprite(Scene& scene, const char* name, const char* sprite,
                                 Vector3 position, Vector3 scale, Color color, int order = 0) {
  GameObject* o = scene.CreateObject(name);
  o->transform().SetLocalPosition(position);
  o->transform().SetLocalScale(scale);
  auto* s = o->AddComponent<SpriteRenderer>();
  s->sprite = sprite;
  s->color = color;
  s->sortingOrder = order;
  return s;
}

static const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kYellow{1, 1, 0, 1};

// Ten world units across the screen's width; Front comes first in the scene but sorts above Back.
static void BuildSpriteScene(Scene& scene) {
  GameObject* camera = scene.CreateObject("Camera");
  camera->tag = "MainCamera";
  camera->transform().SetLocalPosition({0, 0, -10});
  auto* c = camera->AddComponent<Camera>();
  c->orthographic = true;
  c->orthographicSize = 9.6f;
  AddSprite(scene, "Backdrop", "background", {0, 0, 0}, {10.8f, 19.2f, 1}, {1, 1, 1, 1}, -10);
  AddSprite(scene, "Front", "circle", {-1.5f, 5, 0}, {3, 3, 1}, kBlue, 1);
  AddSprite(scene, "Back", "circle", {-2.5f, 5, 0}, {3, 3, 1}, kRed, 0);
  AddSprite(scene, "Flyer", "flyer", {2.5f, 5, 0}, {3, 3, 1}, {1, 1, 1, 1})->flipX = true;
  GameObject* bar = AddSprite(scene, "Bar", "", {0, -2, 0}, {6, 0.4f, 1}, kGreen)->gameObject();
  bar->transform().SetLocalEulerAngles({0, 0, 90});
  AddSprite(scene, "Jar", "jar", {0, -6, 0}, {3, 4, 1}, {1, 1, 1, 1}, 2);
  GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* cover = canvas->CreateChild("Cover");
  cover->AddComponent<RectTransform>()->sizeDelta = {80, 80};
  cover->AddComponent<Image>()->color = kYellow;
}

class SpriteSceneTest : public RenderFixture {
 protected:
  void SetUp() override {
    Start("", 1, "Sprites", [](Engine& e) { e.RegisterScene("Sprites", BuildSpriteScene); });
  }
  Vector2 Seen(Vector3 world) {
    const Vector3 s = Camera::main(scene())->WorldToScreenPoint(world);
    return Vector2{s.x, s.y} * PictureScale();
  }
  Color At(const Picture& p, Vector3 world) {
    const Vector2 at = Seen(world);
    return PixelColor(p, static_cast<int>(at.x), static_cast<int>(at.y));
  }
};

TEST_F(SpriteSceneTest, SpritesDrawTintedFlippedTurnedInSortingOrderUnderTheUi) {
  Frames(1);
  const Picture p = Shot("sprites");
  // Where the circles overlap the higher sorting order is on top; each keeps its tint elsewhere.
  EXPECT_LT(Distance(At(p, {-2, 5, 0}), kBlue), 0.1f);
  EXPECT_LT(Distance(At(p, {-3.7f, 5, 0}), kRed), 0.1f);
  // The flyer looks right as painted; flipped, its light eyes are on its left half.
  const float unit = Seen({1, 0, 0}).x - Seen({0, 0, 0}).x;
  const Vector2 flyer = Seen({2.5f, 5, 0});
  const auto light = [](Color c) { return Brightness(c) > 0.85f; };
  const int left =
      CountPixels(p, {flyer.x - 1.5f * unit, flyer.y - unit, 1.5f * unit, 2 * unit}, light);
  const int right = CountPixels(p, {flyer.x, flyer.y - unit, 1.5f * unit, 2 * unit}, light);
  EXPECT_GT(left, 50);
  EXPECT_GT(left, right * 4);
  // The bar, six units long and turned a quarter, stands upright.
  EXPECT_LT(Distance(At(p, {0, 0.5f, 0}), kGreen), 0.1f);
  EXPECT_GT(Distance(At(p, {2, -2, 0}), kGreen), 0.5f);
  // The UI's image covers the world at the screen's centre.
  EXPECT_LT(Distance(At(p, {0, 0, 0}), kYellow), 0.1f);
  EXPECT_EQ(view_->renderer().stats().sprites, 6);
}
