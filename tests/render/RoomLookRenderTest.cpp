// The room at rest as a new player first sees it: the shop's name in neon over the shelves and
// the menu objects marked by their glow.
#include "engine/picking/Camera.h"
#include "render/RenderFixture.h"

// Neon's hues, however bright the glow: the first accent's mint, the second's pink.
static bool Mint(Color c) {
  return c.g > 0.55f && c.g > c.r * 1.3f;
}
static bool Pink(Color c) {
  return c.r > 0.7f && c.r > c.g * 1.25f && c.b > c.g;
}

class RoomLookRenderTest : public RenderFixture {
 protected:
  Vector2 SeenAt(const std::string& path) {
    GameObject* o = ObjectAt(path);
    EXPECT_TRUE(o) << path;
    if (!o) return {0, 0};
    const Vector3 at = Camera::main(scene())->WorldToScreenPoint(o->transform().position());
    return Vector2{at.x, at.y} * PictureScale();
  }
};

TEST_F(RoomLookRenderTest, TheSignGlowsInBothAccentsAndTheMenuObjectsAtRest) {
  Start("shop_money");
  PastLoading();
  const Picture p = Shot("room_at_rest");
  const Vector2 sign = SeenAt("Room/Sign");
  const Rect left{sign.x - 120, sign.y - 25, 110, 50}, right{sign.x + 10, sign.y - 25, 110, 50};
  EXPECT_GT(CountPixels(p, left, Mint), 150) << "Mist";
  EXPECT_GT(CountPixels(p, right, Pink), 150) << "market";
  for (const char* menu : {"ShopMenu", "PlayMenu", "SettingsMenu"}) {
    EXPECT_GT(CountPixels(p, Around(SeenAt(std::string(menu) + "/IdleGlow"), 40), Mint), 100)
        << menu;
  }
}
