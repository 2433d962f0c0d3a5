#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/math/Math.h"

class Canvas;
class GameObject;
class Scene;
class ScrollRect;
class Selectable;

// The pointer on the UI, made by the first Canvas that wakes. Each frame, before the updates, it
// reads the engine's Input (the canvases that changed laid out first):
// - a press lands on the topmost raycast target (see UiRaycast.h) and remembers the nearest
//   enabled Selectable (Button, Toggle) and ScrollRect on that object or above it;
// - moving more than dragThreshold pixels from the press inside a ScrollRect drags its content
//   and cancels the tap;
// - a release over the same Selectable, not dragged, taps it (if interactable).
// After the updates it lays out the canvases that changed, so that boxes are current between
// frames. A canvas changed when the tree changed on it (Scene::changeCount) or a box of it moved
// through its setters; the screen's size changes them all. The canvas list is made again after a
// change of the tree, the hit test for the pointer's point only when the point, the tree or a box
// moved. Fields written directly after the scene starts (rather than through the setters) are
// seen at the next change.
class UiPointer final : public SceneSystem {
 public:
  explicit UiPointer(Scene& scene) : scene_(scene) {}

  float dragThreshold = 10;

  void BeforeUpdate() override;
  void AfterUpdate(float) override;
  void ObjectDestroyed(GameObject& object) override;
  // Marks the canvas the object stands on (if any) as to be laid out again.
  void ObjectChanged(GameObject& object) override;

  // A raycast target is under the point: the UI takes the press, not the 3D world.
  bool BlocksPointerAt(Vector2 screenPoint) const override;
  // The centre of the visible part of the object's box, if it is on a canvas and visible.
  std::optional<Vector2> ScreenPointOf(const GameObject& object) const override;
  // The object a tap went to: the Selectable's object, or else the raycast target hit by both the
  // press and the release. Null after a drag or a tap on nothing; cleared by each new press.
  GameObject* lastTapReceiver() const override { return lastTap_; }

  // The topmost raycast target's object under a screen point, or null.
  GameObject* RaycastAt(Vector2 screenPoint) const;
  // Lays out every canvas that changed since its last pass.
  void LayOut() const;
  bool dragging() const { return dragging_; }
  // The Selectable held down under the pointer (drawn pressed), or null.
  Selectable* pressedSelectable() const { return dragging_ ? nullptr : pressedSelectable_; }

 private:
  // The enabled root canvases in drawing order, listed again after a change.
  const std::vector<Canvas*>& Canvases() const;
  // The sum of the listed canvases' box change counts: it grows when any of them does.
  std::uint64_t BoxChanges() const;
  void Press(Vector2 at);
  void Hold(Vector2 at);
  void Release(Vector2 at);
  void Clear();

  Scene& scene_;
  // What each kept result was made from: the scene's change count, the screen, and (for the hit
  // test) the canvases' box changes.
  struct Stamp {
    std::uint64_t change = 0;
    std::uint64_t boxes = 0;
    int width = 0;
    int height = 0;
    bool valid = false;
    bool operator==(const Stamp&) const = default;
  };
  Stamp Now() const;
  mutable Stamp listed_;
  // The listed canvases in scene order, each with the mark of its last pass, and in drawing order.
  struct Pass {
    std::uint64_t boxChanges = 0;
    bool done = false;
  };
  mutable std::vector<Canvas*> sceneOrder_;
  mutable std::vector<Pass> passes_;
  mutable std::vector<Canvas*> canvases_;
  mutable std::vector<Canvas*> previousOrder_;
  mutable std::vector<Pass> previousPasses_;
  mutable Stamp hitTested_;
  mutable Vector2 hitPoint_{0, 0};
  mutable GameObject* hitObject_ = nullptr;
  bool pressed_ = false;
  bool dragging_ = false;
  Vector2 pressPosition_{0, 0};
  GameObject* pressedObject_ = nullptr;
  Selectable* pressedSelectable_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  GameObject* lastTap_ = nullptr;
};
