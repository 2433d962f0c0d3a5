/*
 * Drags a single product with simulated touches and checks how it turns, smokes and sounds. Start
 * loads a fresh scene for each case, and Press, Move and Release then feed the pointer to the
 * component. The turn in degrees is the pixels moved times rotationRate, against the sign of the
 * drag unless inverted. A press that hits the target layers begins a drag, later moves need not
 * stay on the product, and the release ends the drag with its effects.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Layers.h"
#include "shop/ShowcaseFixture.h"

// One product, switched on, standing straight in front of the camera.
class RotationInventoryTest : public ShowcaseFixture {
 protected:
  RotationInventory& Start(bool sound = false) {
    Scene& s = Load([this](Scene& sc) {
      World(sc);
      Product(sc, nullptr, "Product", {0, 0, 5})
          ->GetComponent<RotationInventory>()
          ->SetEnabled(true);
    });
    auto& r = *s.FindObjectOfType<RotationInventory>();
    // The component has found the scene's SaveData by itself during loading. Setting the sound
    // switch through that pointer changes the very record the component reads.
    EXPECT_EQ(r.data, s.FindObjectOfType<SaveData>());
    r.data->saveGames.sound = sound;
    return r;
  }
  // Taken from the Select child as the camera sees it, so tests need no fixed pixel position for
  // the product.
  Vector2 Centre() const { return PointOf(*engine->scene()->Find("Product/Select")); }
  // Press at from, one frame held at from + by, release there.
  void Drag(Vector2 from, Vector2 by) {
    Press(from);
    // The whole turn comes from this step; the release happens at the same point and adds no
    // distance.
    Move(from + by);
    Release(from + by);
  }
  // q and -q are the same rotation, hence the absolute value. For unit quaternions the dot product
  // is the cosine of half the angle between them, so this tolerance lets about half a degree pass.
  static bool Same(Quaternion a, Quaternion b) { return std::abs(glm::dot(a, b)) > 1 - 1e-5f; }
  static const Vector3 kUp, kRight;
};
const Vector3 RotationInventoryTest::kUp{0, 1, 0};
const Vector3 RotationInventoryTest::kRight{1, 0, 0};

TEST_F(RotationInventoryTest, DragsTurnByRateTimesPixelsAboutTheAxesTheFlagsAllow) {
  struct Case {
    const char* name;
    bool xRotation, yRotation, invertX, invertY;
    float rate;
    Vector2 by;
    Quaternion turn;
  };
  // xRotation lets sideways drags turn the product about the vertical axis, and yRotation lets
  // vertical drags turn it about the horizontal one. Ten pixels to the right at rate 3 give -(10 *
  // 3) = -30 degrees, or +30 with invertX; ten to the left at rate 1 give -(-10 * 1) = +10.
  const Case cases[] = {
      {"right, about the vertical axis",
       true,
       false,
       false,
       false,
       3,
       {10, 0},
       AngleAxis(-30, kUp)},
      {"right, inverted", true, false, true, false, 3, {10, 0}, AngleAxis(30, kUp)},
      {"up, about the horizontal axis",
       false,
       true,
       false,
       false,
       3,
       {0, 10},
       AngleAxis(-30, kRight)},
      {"up, inverted", false, true, false, true, 3, {0, 10}, AngleAxis(30, kRight)},
      {"vertical drag, horizontal only",
       true,
       false,
       false,
       false,
       3,
       {0, 10},
       QuaternionIdentity()},
      {"no axis allowed", false, false, false, false, 3, {10, 10}, QuaternionIdentity()},
      {"left at rate 1", true, false, false, false, 1, {-10, 0}, AngleAxis(10, kUp)},
  };
  for (const Case& c : cases) {
    RotationInventory& r = Start();
    r.xRotation = c.xRotation;
    r.yRotation = c.yRotation;
    r.invertX = c.invertX;
    r.invertY = c.invertY;
    r.rotationRate = c.rate;
    Drag(Centre(), c.by);
    EXPECT_TRUE(Same(r.transform().rotation(), c.turn)) << c.name;
    EXPECT_FALSE(r.m_rotating) << c.name;
  }
}

TEST_F(RotationInventoryTest, OnlyAPressOnTheTargetLayersStartsADragThatThenGoesAnywhere) {
  RotationInventory& r = Start();
  Drag({20, 20}, {10, 0});
  EXPECT_TRUE(Same(r.transform().rotation(), QuaternionIdentity())) << "a press on nothing";
  // Nor does a finger pressed on nothing and slid onto the product.
  Press({20, 20});
  // What lies under the finger is decided at the press and not asked again while it moves, so
  // reaching the product later starts nothing.
  Move(Centre());
  Move(Centre() + Vector2{10, 0});
  Release(Centre());
  EXPECT_TRUE(Same(r.transform().rotation(), QuaternionIdentity())) << "a slide onto it";

  // A mask with layer 3 alone leaves out the layer the product is on, so the same press now
  // misses.
  r.targetLayer = LayerMask::MaskOf(3);
  Drag(Centre(), {10, 0});
  EXPECT_TRUE(Same(r.transform().rotation(), QuaternionIdentity()))
      << "a press off the target layers";

  r.targetLayer = LayerMask::kEverything;
  // 200 pixels to the right is well off the product; the drag goes on there.
  Press(Centre());
  Move(Centre() + Vector2{200, 0});
  Move(Centre() + Vector2{210, 0});
  EXPECT_TRUE(r.m_rotating);
  // Both moves count: (200 + 10) * 3 = 630 degrees, the same pose as a quarter turn of +90.
  EXPECT_TRUE(Same(r.transform().rotation(), AngleAxis(-630, kUp)));
  Release(Centre());

  r.touchAnywhere = true;
  // The drag before left the product turned, and the comparison below expects a start from no
  // rotation.
  r.transform().SetRotation(QuaternionIdentity());
  Drag({20, 20}, {10, 0});
  EXPECT_TRUE(Same(r.transform().rotation(), AngleAxis(-30, kUp))) << "touch anywhere";
}

TEST_F(RotationInventoryTest, ADragSmokesAndSoundsExceptInTheShopView) {
  struct Case {
    const char* name;
    bool isShop, sound;
    bool smokes, sounds;
  };
  // Smoke depends on isShop alone, while sound also needs the switch to be on. The turn itself is
  // the same in all three cases.
  const Case cases[] = {
      {"shelf copy, sound on", false, true, true, true},
      {"shelf copy, sound off", false, false, true, false},
      {"shop view", true, true, false, false},
  };
  for (const Case& c : cases) {
    RotationInventory& r = Start(c.sound);
    r.isShop = c.isShop;
    auto* audio = r.gameObject()->GetComponent<AudioSource>();
    Press(Centre());
    Move(Centre() + Vector2{10, 0});
    EXPECT_EQ(r.smokeParticle->isPlaying(), c.smokes) << c.name;
    EXPECT_EQ(audio->isPlaying(), c.sounds) << c.name;
    EXPECT_TRUE(Same(r.transform().rotation(), AngleAxis(-30, kUp))) << c.name;
    // The release stops the sound even once the switch is off.
    r.data->saveGames.sound = false;
    Release(Centre());
    EXPECT_FALSE(r.smokeParticle->isPlaying()) << c.name;
    EXPECT_FALSE(audio->isPlaying()) << c.name;
  }
}

TEST_F(RotationInventoryTest, APressAndReleaseInOneFrameEndsTheDragAtOnce) {
  RotationInventory& r = Start(true);
  // Both events are queued before a frame runs, so the component meets press and release together.
  // Handling the press alone would leave smoke and sound running, as no later release would come
  // to stop them.
  engine->input().Press(Centre());
  engine->input().Release(Centre());
  Frames(1);
  EXPECT_FALSE(r.m_rotating);
  EXPECT_FALSE(r.smokeParticle->isPlaying());
  EXPECT_FALSE(r.gameObject()->GetComponent<AudioSource>()->isPlaying());
}
