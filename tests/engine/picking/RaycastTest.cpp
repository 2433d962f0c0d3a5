/*
 * Casts rays at boxes and checks what they hit, in which order, at what distance and with which
 * normal. The first tests share a row of three boxes along +Z and a ray from the origin down that
 * row, and narrow the hits by layer mask, by distance, and by disabling, deactivating or
 * destroying boxes. The last one builds a turned and stretched box and compares the hits with
 * values worked out by trigonometry.
 */
#include "engine/core/Layers.h"
#include "engine/picking/BoxCollider.h"
#include "engine/picking/Physics.h"
#include "support/EngineFixture.h"

// The collider keeps its default size, which the distances below take to be one unit, so a box at
// z has its near face at z - 0.5.
static GameObject* Box(Scene& s, const char* name, Vector3 position, int layer = 0) {
  GameObject* o = s.CreateObject(name);
  o->transform().SetPosition(position);
  o->layer = layer;
  o->AddComponent<BoxCollider>();
  return o;
}

// Keeps the order of the hits, so a comparison checks the sorting too.
static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> names;
  for (const RaycastHit& h : hits) names.push_back(h.gameObject()->name);
  return names;
}

class RaycastTest : public EngineFixture {
 protected:
  // Far is made first and Mid last, so nearest-first order cannot come from the order of creation.
  Scene& LoadRow() {
    return Load([](Scene& s) {
      Box(s, "Far", {0, 0, 10});
      Box(s, "Water", {0, 0, 3}, LayerMask::kWater);
      Box(s, "Mid", {0, 0, 6});
    });
  }
  const Ray ahead{{0, 0, 0}, {0, 0, 1}};
};

TEST_F(RaycastTest, NearestFirstWithinTheMaskAndTheDistance) {
  Scene& s = LoadRow();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(s, ahead, Physics::kInfinity, LayerMask::kEverything, &hit));
  EXPECT_EQ(hit.gameObject()->name, "Water");
  // Water's near face: 3 - 0.5. The normal points back at the ray's origin, hence -1 in z.
  EXPECT_FLOAT_EQ(hit.distance, 2.5f);
  EXPECT_NEAR(hit.point.z, 2.5f, 1e-5f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
  EXPECT_EQ(hit.transform(), &hit.gameObject()->transform());

  const int notWater = LayerMask::kEverything & ~LayerMask::GetMask({"Water"});
  ASSERT_TRUE(Physics::Raycast(s, ahead, Physics::kInfinity, notWater, &hit));
  EXPECT_EQ(hit.gameObject()->name, "Mid");
  EXPECT_EQ(Names(Physics::RaycastAll(s, ahead)),
            (std::vector<std::string>{"Water", "Mid", "Far"}));
  // Mid's near face is at 5.5 and Far's at 9.5, so a limit of 9 keeps Mid alone; the limit of 5
  // below falls short of Mid as well.
  EXPECT_EQ(Names(Physics::RaycastAll(s, ahead, 9.0f, notWater)),
            (std::vector<std::string>{"Mid"}));
  EXPECT_FALSE(Physics::Raycast(s, ahead, 5.0f, notWater, &hit));
  EXPECT_FALSE(Physics::Raycast(s, Ray({0, 2, 0}, {0, 0, 1})));
  EXPECT_FALSE(Physics::Raycast(s, Ray({0, 0, 0}, {0, 0, -1})));
  // A ray that starts inside a box does not hit that box.
  ASSERT_TRUE(Physics::Raycast(s, Ray({0, 0, 6}, {0, 0, 1}), Physics::kInfinity,
                               LayerMask::kEverything, &hit));
  EXPECT_EQ(hit.gameObject()->name, "Far");
}

TEST_F(RaycastTest, DisabledCollidersAndInactiveObjectsAreNotHit) {
  Scene& s = LoadRow();
  // No frame runs between these changes and the cast, so they must count at once. The destroyed
  // box below is given a frame first.
  s.Find("Water")->GetComponent<BoxCollider>()->SetEnabled(false);
  s.Find("Mid")->SetActive(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(s, ahead, Physics::kInfinity, LayerMask::kEverything, &hit));
  EXPECT_EQ(hit.gameObject()->name, "Far");
  s.Destroy(s.Find("Far"));
  Frames(1);
  EXPECT_FALSE(Physics::Raycast(s, ahead, Physics::kInfinity, LayerMask::kEverything));
}

TEST_F(RaycastTest, TurnedAndStretchedBoxesAreHitWhereTheyAre) {
  Scene& s = Load([](Scene& sc) {
    GameObject* parent = sc.CreateObject("Parent");
    parent->transform().SetPosition({5, 0, 10});
    parent->transform().SetEulerAngles({0, 45, 0});
    GameObject* box = sc.CreateObject("Box", parent);
    box->transform().SetLocalScale({2, 1, 1});
    auto* c = box->AddComponent<BoxCollider>();
    c->center = {0, 0, 0};
    c->size = {1, 1, 1};
  });
  // In the world the box is a 2 x 1 rectangle turned 45 degrees: a ray through its middle enters
  // through the short face, half a unit along that face's normal.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(s, Ray({5, 0, 0}, {0, 0, 1}), Physics::kInfinity,
                               LayerMask::kEverything, &hit));
  // The near face lies 0.5 from the centre along its normal, and the ray meets it at 45 degrees:
  // 0.5 / cos 45 = 0.707, so the hit is at about 9.293.
  EXPECT_NEAR(hit.distance, 10 - 0.5f * std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(hit.normal.x, -std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(hit.normal.z, -std::sqrt(0.5f), 1e-4f);
  // Its corners reach 1.06 to the side, which an unstretched box (0.71) would not.
  EXPECT_TRUE(Physics::Raycast(s, Ray({6, 0, 0}, {0, 0, 1})));
  // The half sides 1 and 0.5 reach (1 + 0.5) * 0.707 = 1.06 sideways, so a ray 1 unit off hits and
  // one 1.1 off misses.
  EXPECT_FALSE(Physics::Raycast(s, Ray({6.1f, 0, 0}, {0, 0, 1})));
  // A moved centre moves the box in its own (turned, stretched) axes.
  s.Find("Box")->GetComponent<BoxCollider>()->center = {1, 0, 0};
  const Vector3 c = s.Find("Box")->GetComponent<BoxCollider>()->worldCenter();
  // The centre's 1 becomes 2 by the scale and then turns 45 degrees: 1.414 to the right and 1.414
  // nearer, about (6.414, 0, 8.586).
  EXPECT_NEAR(c.x, 5 + 2 * std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(c.z, 10 - 2 * std::sqrt(0.5f), 1e-4f);
  EXPECT_TRUE(Physics::Raycast(s, Ray({c.x, 0, 0}, {0, 0, 1})));
}
