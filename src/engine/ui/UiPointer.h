#pragma once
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
// reads the engine's Input, laying every canvas out first when the pointer is pressed, held or
// released (raycasts at other times lay out on their own once a frame):
// - a press lands on the topmost raycast target (see UiRaycast.h) and remembers the nearest
//   enabled Selectable (Button, Toggle) and ScrollRect on that object or above it;
// - moving more than dragThreshold pixels from the press inside a ScrollRect drags its content
//   and cancels the tap;
// - a release over the same Selectable, not dragged, taps it (if interactable).
// After the updates it lays the canvases out, so that boxes are current between frames.
class UiPointer final : public SceneSystem {
 public:
  explicit UiPointer(Scene& scene) : scene_(scene) {}

  float dragThreshold = 10;

  void BeforeUpdate() override;
  void AfterUpdate(float) override;
  void ObjectDestroyed(GameObject& object) override;

  // A raycast target is under the point: the UI takes the press, not the 3D world.
  bool BlocksPointerAt(Vector2 screenPoint) const override;
  // The centre of the visible part of the object's box, if it is on a canvas and visible.
  std::optional<Vector2> ScreenPointOf(const GameObject& object) const override;
  // The object a tap went to: the Selectable's object, or else the raycast target hit by both the
  // press and the release. Null after a drag or a tap on nothing; cleared by each new press.
  GameObject* lastTapReceiver() const override { return lastTap_; }

  // The topmost raycast target's object under a screen point, or null.
  GameObject* RaycastAt(Vector2 screenPoint) const;
  bool dragging() const { return dragging_; }
  // The Selectable held down under the pointer (drawn pressed), or null.
  Selectable* pressedSelectable() const { return dragging_ ? nullptr : pressedSelectable_; }

 private:
  void LayOut() const;
  void Press(Vector2 at);
  void Hold(Vector2 at);
  void Release(Vector2 at);
  void Clear();

  Scene& scene_;
  mutable long long laidOutFrame_ = -1;
  mutable std::vector<Canvas*> canvases_;  // the pass's list, kept to spare an allocation a frame
  bool pressed_ = false;
  bool dragging_ = false;
  Vector2 pressPosition_{0, 0};
  GameObject* pressedObject_ = nullptr;
  Selectable* pressedSelectable_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  GameObject* lastTap_ = nullptr;
};
