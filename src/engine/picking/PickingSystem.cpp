#include "engine/picking/PickingSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/picking/BoxCollider.h"
#include "engine/picking/Camera.h"
#include "engine/picking/Physics.h"

void PickingSystem::Register(BoxCollider& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) {
    colliders_.push_back(&collider);
  }
}

void PickingSystem::Unregister(BoxCollider& collider) {
  std::erase(colliders_, &collider);
}

const Camera* PickingSystem::MainCamera() const {
  // The count covers what decides the answer (activation, enabling, objects freed); tags are set
  // when a scene is built.
  if (!mainCameraFound_ || mainCameraAt_ != scene_.changeCount()) {
    mainCamera_ = Camera::main(scene_);
    mainCameraAt_ = scene_.changeCount();
    mainCameraFound_ = true;
  }
  return mainCamera_;
}

GameObject* PickingSystem::ObjectUnderPointer(Vector2 point) const {
  const Camera* camera = MainCamera();
  if (!camera || scene_.PointerBlockedAt(point)) return nullptr;
  RaycastHit hit;
  if (!Physics::Raycast(scene_, camera->ScreenPointToRay(point), Physics::kInfinity, eventMask,
                        &hit)) {
    return nullptr;
  }
  return hit.gameObject();
}

template <class F>
void PickingSystem::Tell(GameObject& object, const char* call, F&& f) {
  // A handler may add components to the object; those hear from the next event on. The list's
  // buffer is kept, so a pointer that crosses colliders allocates nothing.
  std::vector<Component*> targets = std::move(tellTargets_);
  targets.clear();
  for (const auto& c : object.components()) targets.push_back(c.get());
  for (Component* c : targets) scene_.Guard(*c, call, [&] { f(*c); });
  tellTargets_ = std::move(targets);
}

void PickingSystem::BeforeUpdate() {
  const Input& input = scene_.engine().input();
  // Read on the frame it happens: the camera, the colliders and the UI as they are now.
  GameObject* under = ObjectUnderPointer(input.pointerPosition());

  if (under != hovered_) {
    if (GameObject* left = hovered_) {
      hovered_ = nullptr;
      Tell(*left, "OnMouseExit", [](Component& c) { c.OnMouseExit(); });
    }
    hovered_ = under;
    if (under) Tell(*under, "OnMouseEnter", [](Component& c) { c.OnMouseEnter(); });
  }

  if (input.pointerDown()) {
    lastTap_ = nullptr;
    pressed_ = under;
    if (under) Tell(*under, "OnMouseDown", [](Component& c) { c.OnMouseDown(); });
  }

  if (input.pointerUp()) {
    GameObject* was = pressed_;
    pressed_ = nullptr;
    if (was && was == under) {
      lastTap_ = was;
      Tell(*was, "OnMouseUpAsButton", [](Component& c) { c.OnMouseUpAsButton(); });
    }
  }
}

void PickingSystem::ObjectDestroyed(GameObject& object) {
  if (hovered_ == &object) hovered_ = nullptr;
  if (pressed_ == &object) pressed_ = nullptr;
  if (lastTap_ == &object) lastTap_ = nullptr;
  // Its colliders have left already: every collider set up gets OnDestroy before this.
}

std::optional<Vector2> PickingSystem::ScreenPointOf(const GameObject& object) const {
  const BoxCollider* collider = object.GetComponent<BoxCollider>();
  const Camera* camera = MainCamera();
  if (!collider || !camera) return std::nullopt;
  const Vector3 screen = camera->WorldToScreenPoint(collider->worldCenter());
  if (!(screen.z > 0)) return std::nullopt;
  return Vector2(screen.x, screen.y);
}
