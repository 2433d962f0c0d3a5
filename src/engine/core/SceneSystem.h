#pragma once
#include <optional>

#include "engine/math/Math.h"

class GameObject;

// A per-scene service that the frame drives: physics, pointer input, tweens. The scene makes
// each on first use and calls them in the order they were made.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // After the components' FixedUpdate of one fixed step.
  virtual void FixedStep(float) {}
  // Before the frame's updates: input dispatch.
  virtual void BeforeUpdate() {}
  // After the updates and routines of the frame.
  virtual void AfterUpdate(float) {}
  // An object of the scene is about to be freed; drop every reference to it.
  virtual void ObjectDestroyed(GameObject&) {}
  // Something changed on the object or under it (see Scene::changeCount).
  virtual void ObjectChanged(GameObject&) {}

  // ---- pointer routing between the UI and the 3D world ----
  // True when something of this system under the screen point takes a press (UI over 3D).
  virtual bool BlocksPointerAt(Vector2) const { return false; }
  // Where a player would touch to reach the object, if this system knows it.
  virtual std::optional<Vector2> ScreenPointOf(const GameObject&) const { return std::nullopt; }
  // The object that received the last completed tap, or null; cleared by each new press.
  virtual GameObject* lastTapReceiver() const { return nullptr; }
};
