#pragma once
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
};
