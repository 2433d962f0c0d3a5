#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/SceneSystem.h"

class BoxCollider;
class Camera;
class Component;
class GameObject;
class Scene;

// The scene's 3D colliders, and the pointer on them. Made by the first BoxCollider set up in a
// scene. Before each frame's updates it casts from the main camera through the pointer (unless
// the scene says UI covers that point) and tells every component of the nearest hit's object:
//   OnMouseEnter / OnMouseExit  when the pointer comes onto / leaves the object's colliders;
//   OnMouseDown                 on a press;
//   OnMouseUpAsButton           on a release over the object that took the press (a tap).
// A press and a release in one frame are a tap there too. Objects are told in that order.
class PickingSystem : public SceneSystem {
 public:
  explicit PickingSystem(Scene& scene) : scene_(scene) {}

  // Layers the pointer sees.
  int eventMask = LayerMask::kDefaultRaycastLayers;

  void BeforeUpdate() override;
  void ObjectDestroyed(GameObject& object) override;
  // The screen point of the world-space centre of the object's first BoxCollider, through the
  // main camera; nothing without a collider or a camera, or when the centre is behind the camera.
  std::optional<Vector2> ScreenPointOf(const GameObject& object) const override;
  GameObject* lastTapReceiver() const override { return lastTap_; }

  // The object under the pointer (while the pointer is not over UI), and the one pressed.
  GameObject* hovered() const { return hovered_; }
  GameObject* pressed() const { return pressed_; }

  // ---- colliders (BoxCollider set-up and destruction) ----
  void Register(BoxCollider& collider);
  void Unregister(BoxCollider& collider);
  // In the order they were set up.
  const std::vector<BoxCollider*>& colliders() const { return colliders_; }

 private:
  template <class F>
  void Tell(GameObject& object, const char* call, F&& f);
  GameObject* ObjectUnderPointer(Vector2 point) const;
  // Camera::main, searched again only after the scene changed.
  const Camera* MainCamera() const;

  Scene& scene_;
  mutable const Camera* mainCamera_ = nullptr;
  mutable std::uint64_t mainCameraAt_ = 0;
  mutable bool mainCameraFound_ = false;
  std::vector<BoxCollider*> colliders_;
  GameObject* hovered_ = nullptr;
  std::vector<Component*> tellTargets_;  // kept between events
  GameObject* pressed_ = nullptr;
  GameObject* lastTap_ = nullptr;
};
