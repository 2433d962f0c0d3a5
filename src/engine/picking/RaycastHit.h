#pragma once
#include "engine/math/Math.h"

class BoxCollider;
class GameObject;
class Transform;

// Where a ray met a collider: the collider, the world point, the world normal of the face it
// entered, and the distance from the ray's origin in world units.
struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;

  GameObject* gameObject() const;
  Transform* transform() const;
};
