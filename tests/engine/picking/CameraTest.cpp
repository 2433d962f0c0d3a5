/*
 * Checks the camera's conversions between world points, screen points and rays, the choice of the
 * main camera, and the naming of layers. Expected values come from geometry worked out in the
 * tests, and the projection matrix is held against the screen points so that both paths agree.
 * Screen points are in pixels from the bottom left, with y upwards and z the distance along the
 * camera's forward axis, +z.
 */
#include <glm/geometric.hpp>

#include "engine/core/Layers.h"
#include "engine/picking/Camera.h"
#include "support/EngineFixture.h"

// Takes away the part of p - origin that runs along the ray; the length of the rest is the
// distance. The direction must have unit length, and a point behind the origin is measured to the
// line extended backwards.
static float DistanceToRay(const Ray& ray, Vector3 p) {
  const Vector3 along = ray.direction * glm::dot(p - ray.origin, ray.direction);
  return glm::length(p - ray.origin - along);
}

static Camera* AddCamera(Scene& s, const char* name, Vector3 position, Vector3 euler) {
  GameObject* o = s.CreateObject(name);
  o->tag = "MainCamera";
  o->transform().SetPosition(position);
  o->transform().SetEulerAngles(euler);
  return o->AddComponent<Camera>();
}

TEST_F(EngineFixture, ScreenPointAndRayRoundTripOnATurnedCamera) {
  // Moved off the origin and turned about three axes, so that a swapped axis or a lost translation
  // shows in the results.
  Scene& s = Load([](Scene& sc) { AddCamera(sc, "Cam", {1, 2, -3}, {20, 35, 5}); });
  Camera* cam = Camera::main(s);
  ASSERT_NE(cam, nullptr);
  const Vector3 forward = cam->transform().rotation() * Vector3(0, 0, 1);

  for (bool ortho : {false, true}) {
    cam->orthographic = ortho;
    for (Vector3 offset : {Vector3(0, 0, 10), Vector3(2, -3, 7), Vector3(-4, 5, 20)}) {
      // The offset is in camera space, z being the distance ahead; w = 1 makes the matrix apply
      // the camera's position too.
      const Vector3 world = Vector3(cam->cameraToWorldMatrix() * Vector4(offset, 1));
      const Vector3 screen = cam->WorldToScreenPoint(world);
      EXPECT_NEAR(screen.z, glm::dot(world - cam->transform().position(), forward), 1e-3f);
      const Ray ray = cam->ScreenPointToRay({screen.x, screen.y});
      EXPECT_LT(DistanceToRay(ray, world), 1e-3f) << "ortho " << ortho;
      // In both projections the ray starts on the near plane, not at the camera's position.
      EXPECT_NEAR(glm::dot(ray.origin - cam->transform().position(), forward), cam->nearClipPlane,
                  1e-4f);
      const Vector3 back = cam->ScreenToWorldPoint(screen);
      EXPECT_LT(glm::length(back - world), 1e-3f);
      // The projection the renderer will use agrees with the pixel.
      const Vector4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix() * Vector4(world, 1);
      // Dividing by w gives -1 to 1 across the screen, which is then mapped to 0 to 1080: a value
      // of 0 becomes pixel 540.
      EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f * 1080, screen.x, 0.05f);
      EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f * 1920, screen.y, 0.05f);
    }
  }
  // The loop ended in orthographic mode, where rays run parallel; the angles below need
  // perspective.
  cam->orthographic = false;
  // The middle of the screen looks straight ahead; the top edge is half the vertical angle up.
  EXPECT_LT(glm::length(cam->ScreenPointToRay({540, 960}).direction - forward), 1e-5f);
  const Ray top = cam->ScreenPointToRay({540, 1920});
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(top.direction, forward))), 30.0f, 1e-3f);
  // acos gives an angle without its side, so this check tells up from down.
  EXPECT_GT(glm::dot(top.direction, cam->transform().rotation() * Vector3(0, 1, 0)), 0);
}

TEST_F(EngineFixture, MainCameraIsTheFirstEnabledOneOnAnObjectTaggedMainCamera) {
  Scene& s = Load([](Scene& sc) {
    // Plain comes first but has no tag, and Off has the tag but is disabled, so both must be
    // passed over.
    sc.CreateObject("Plain")->AddComponent<Camera>();
    AddCamera(sc, "Off", {}, {})->SetEnabled(false);
    AddCamera(sc, "Main", {}, {});
  });
  ASSERT_NE(Camera::main(s), nullptr);
  EXPECT_EQ(Camera::main(s)->gameObject()->name, "Main");
  s.Find("Main")->SetActive(false);
  // There is no falling back to the untagged camera, though it is still enabled.
  EXPECT_EQ(Camera::main(s), nullptr);
}

// Framed for 9:16, a taller screen keeps the frame's width: a point at the frame's side edge stays
// at the screen's, and the view grows above and below.
TEST_F(EngineFixture, AReferenceAspectKeepsTheFramesWidthOnATallerScreen) {
  engine->SetScreenSize(1080, 2340);
  Camera* camera = nullptr;
  Load([&](Scene& s) {
    GameObject* o = s.CreateObject("Camera");
    camera = o->AddComponent<Camera>();
    camera->fieldOfView = 60;
    camera->referenceAspect = 9.0f / 16.0f;
  });
  // tan 30° is 0.577, the half height at distance 1; times 9/16 it gives a half width of about
  // 0.325.
  const float halfWidth = std::tan(glm::radians(30.0f)) * 9 / 16;  // at distance 1, as at 9:16
  const Vector3 edge = camera->WorldToScreenPoint({halfWidth * 10, 0, 10});
  EXPECT_NEAR(edge.x, 1080, 0.5f);
  const Vector3 top = camera->WorldToScreenPoint({0, std::tan(glm::radians(30.0f)) * 10, 10});
  // The 9:16 frame is 1080 * 16 / 9 = 1920 pixels high and centred in 2340, so its top lies at
  // 1170 + 960 = 2130.
  EXPECT_LT(top.y, 2340 - 100) << "the frame's top is inside a taller view";
  const Ray ray = camera->ScreenPointToRay({1080, 1170});
  EXPECT_NEAR(ray.direction.x / ray.direction.z, halfWidth, 1e-4);
  // The projection matrix agrees with the screen points.
  const Vector4 clip = camera->projectionMatrix() * Vector4(halfWidth * 10, 0, 10, 1);
  EXPECT_NEAR(clip.x / clip.w, 1, 1e-4);
}

TEST(LayerMaskTest, BuiltInAndNamedLayers) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Shelves"), -1);
  EXPECT_EQ(LayerMask::LayerToName(4), "Water");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  // An unknown name adds no bit: Default is bit 0 and Water bit 4, which makes 1 + 16.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Water", "Nope"}), 0b10001);

  EXPECT_TRUE(LayerMask::SetLayerName(8, "Shelves"));
  EXPECT_FALSE(LayerMask::SetLayerName(9, "Shelves")) << "names stay unique";
  EXPECT_FALSE(LayerMask::SetLayerName(5, "Overlay")) << "built-ins keep their names";
  // Layers run from 0 to 31, one for each bit of the mask.
  EXPECT_FALSE(LayerMask::SetLayerName(32, "Far"));
  EXPECT_EQ(LayerMask::NameToLayer("Shelves"), 8);
  EXPECT_EQ(LayerMask::GetMask({"Shelves"}), 1 << 8);
  // Names are set through static functions, so one left behind could be seen by later tests in the
  // same process.
  LayerMask::ResetLayerNames();
  EXPECT_EQ(LayerMask::NameToLayer("Shelves"), -1);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);

  EXPECT_TRUE(LayerMask::Contains(LayerMask::kEverything, 31));
  EXPECT_FALSE(LayerMask::Contains(LayerMask::kDefaultRaycastLayers, 2));
  EXPECT_TRUE(LayerMask::Contains(LayerMask::kDefaultRaycastLayers, 0));
}
