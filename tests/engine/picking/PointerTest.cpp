/*
 * Drives the pointer through presses, moves and releases and checks which object hears of them.
 * Each test loads the same four boxes, feeds engine->input() and then runs frames, since the
 * events take effect when a frame runs. Results are read from the counters on each box, from the
 * scene's last tap receiver and from the hovered and pressed objects of PickingSystem. An overlay
 * system with a switch plays the part of UI that takes the pointer away from the boxes.
 */
#include "engine/core/Layers.h"
#include "engine/picking/BoxCollider.h"
#include "engine/picking/Camera.h"
#include "engine/picking/PickingSystem.h"
#include "support/EngineFixture.h"

class Clicks : public ComponentOf<Clicks> {
 public:
  int down = 0, taps = 0, enters = 0, exits = 0;
  void OnMouseDown() override { ++down; }
  void OnMouseUpAsButton() override { ++taps; }
  void OnMouseEnter() override { ++enters; }
  void OnMouseExit() override { ++exits; }
};

// Stands for UI over the 3D world.
class Overlay : public SceneSystem {
 public:
  explicit Overlay(Scene&) {}
  bool covers = false;
  bool BlocksPointerAt(Vector2) const override { return covers; }
};

// The collider makes the box something to hit, and Clicks on the same object counts the callbacks
// that reach it.
static GameObject* Box(Scene& s, const char* name, Vector3 position, Vector3 size = {1, 1, 1}) {
  GameObject* o = s.CreateObject(name);
  o->transform().SetPosition(position);
  o->AddComponent<BoxCollider>()->size = size;
  o->AddComponent<Clicks>();
  return o;
}

class PointerTest : public EngineFixture {
 protected:
  // A camera at the origin looking along +Z; Left and Right side by side, Front before Back.
  Scene& LoadShop() {
    return Load([](Scene& s) {
      GameObject* cam = s.CreateObject("Camera");
      cam->tag = "MainCamera";
      cam->AddComponent<Camera>();
      s.System<Overlay>();
      Box(s, "Left", {-2, 0, 10});
      Box(s, "Right", {2, 0, 10});
      Box(s, "Back", {0, 4, 20}, {3, 3, 1});
      // The line from the camera at the origin to Back at (0, 4, 20) passes (0, 2, 10), which is
      // Front's centre.
      Box(s, "Front", {0, 2, 10});  // on the line of sight to Back
    });
  }
  // Dereferences what it finds without a check, so the name must belong to a box that is still in
  // the scene.
  Clicks& C(const char* name) { return *engine->scene()->Find(name)->GetComponent<Clicks>(); }
  // Asks the scene afresh on each call; value() throws when the object has no screen point, which
  // fails the test.
  Vector2 At(const char* name) {
    Scene& s = *engine->scene();
    return s.ScreenPointOf(*s.Find(name)).value();
  }
  // Press and release inside one frame, as the script driver does.
  void Tap(Vector2 p) {
    // Both events are queued before the frame runs, so one frame has to handle the press and the
    // release in order.
    engine->input().Press(p);
    engine->input().Release(p);
    Frames(1);
  }
};

TEST_F(PointerTest, PressAndReleaseOnOneColliderIsATap) {
  Scene& s = LoadShop();
  Tap(At("Left"));
  EXPECT_EQ(C("Left").down, 1);
  EXPECT_EQ(C("Left").taps, 1);
  EXPECT_EQ(C("Right").down + C("Right").taps, 0);
  EXPECT_EQ(s.LastTapReceiver(), s.Find("Left"));

  // Over several frames, moving while held.
  engine->input().Press(At("Right"));
  Frames(1);
  EXPECT_EQ(s.LastTapReceiver(), nullptr) << "a press clears the last tap";
  // Five pixels stay well inside the box: with a 60 degree vertical view on a 1920 pixel high
  // screen, one unit at depth 10 is about 166 pixels.
  engine->input().Move(At("Right") + Vector2(5, 5));
  Frames(2);
  engine->input().Release(At("Right") + Vector2(5, 5));
  Frames(1);
  EXPECT_EQ(C("Right").taps, 1);
  EXPECT_EQ(s.LastTapReceiver(), s.Find("Right"));
}

TEST_F(PointerTest, PressOnOneAndReleaseOnAnotherIsNoTap) {
  Scene& s = LoadShop();
  engine->input().Press(At("Left"));
  Frames(1);
  engine->input().Move(At("Right"));
  Frames(1);
  engine->input().Release(At("Right"));
  Frames(1);
  EXPECT_EQ(C("Left").down, 1);
  // Counts never go below zero, so a sum of 0 means that each of them is 0. Right gets no
  // OnMouseDown either, as the pointer was already held when it arrived.
  EXPECT_EQ(C("Left").taps + C("Right").taps + C("Right").down, 0);
  EXPECT_EQ(s.LastTapReceiver(), nullptr);
  // Nor is a press on nothing released on a box.
  engine->input().Press({540, 1900});
  Frames(1);
  engine->input().Release(At("Left"));
  Frames(1);
  EXPECT_EQ(C("Left").taps, 0);
}

TEST_F(PointerTest, OnlyTheNearestHitGetsTheTap) {
  Scene& s = LoadShop();
  Tap(At("Back"));  // Front hides Back's middle
  EXPECT_EQ(C("Front").taps, 1);
  EXPECT_EQ(C("Back").taps + C("Back").down, 0);
  EXPECT_EQ(s.LastTapReceiver(), s.Find("Front"));

  s.Find("Front")->layer = LayerMask::kIgnoreRaycast;
  Tap(At("Back"));
  EXPECT_EQ(C("Back").taps, 1) << "the pointer looks through Ignore Raycast";
  // Front goes back to its own layer first, so that only its being inactive can let the next tap
  // through.
  s.Find("Front")->layer = LayerMask::kDefault;
  s.Find("Front")->SetActive(false);
  Tap(At("Back"));
  EXPECT_EQ(C("Back").taps, 2);
}

TEST_F(PointerTest, UiOverThePointerTakesThePress) {
  Scene& s = LoadShop();
  s.System<Overlay>().covers = true;
  Tap(At("Left"));
  EXPECT_EQ(C("Left").down + C("Left").taps + C("Left").enters, 0);
  EXPECT_EQ(s.LastTapReceiver(), nullptr);
  s.System<Overlay>().covers = false;
  Tap(At("Left"));
  EXPECT_EQ(C("Left").taps, 1);
}

TEST_F(PointerTest, EnterAndExitFollowThePointer) {
  Scene& s = LoadShop();
  // Starts over empty space, so that the move to Left is a real entry. The three frames after it
  // must still count one entry, not three.
  engine->input().Move({540, 100});
  Frames(1);
  engine->input().Move(At("Left"));
  Frames(3);
  EXPECT_EQ(C("Left").enters, 1);
  EXPECT_EQ(C("Left").exits, 0);
  EXPECT_EQ(s.FindSystem<PickingSystem>()->hovered(), s.Find("Left"));
  engine->input().Move(At("Right"));
  Frames(1);
  EXPECT_EQ(C("Left").exits, 1);
  EXPECT_EQ(C("Right").enters, 1);
  s.System<Overlay>().covers = true;
  Frames(1);
  EXPECT_EQ(C("Right").exits, 1) << "UI coming over the pointer is leaving";
}

TEST_F(PointerTest, DestroyedObjectsAreForgotten) {
  Scene& s = LoadShop();
  Tap(At("Left"));
  engine->input().Move(At("Right"));
  engine->input().Press(At("Right"));
  Frames(1);
  // Right is hovered and held at this moment, so the system must let go of it in both roles.
  s.Destroy(s.Find("Left"));
  s.Destroy(s.Find("Right"));
  Frames(1);
  EXPECT_EQ(s.LastTapReceiver(), nullptr);
  EXPECT_EQ(s.FindSystem<PickingSystem>()->hovered(), nullptr);
  EXPECT_EQ(s.FindSystem<PickingSystem>()->pressed(), nullptr);
  // 2000 pixels below Front is off the screen; the release finds no pressed object and must still
  // go through.
  engine->input().Release(At("Front") - Vector2(0, 2000));
  Frames(1);
  // Of the four boxes, Back and Front are left.
  EXPECT_EQ(s.FindSystem<PickingSystem>()->colliders().size(), 2u);
}
