#pragma once
// Between the scene and Box2D, shared by the physics components: how a Transform maps to a 2D
// placement, vectors each way, and the stamp by which the system tells that code moved an object.
#include <box2d/b2_math.h>

#include <cmath>
#include <cstdint>

#include "engine/core/Transform.h"

// Changes whenever the local placement of the object or of any ancestor changes, or the object
// moves to another parent (Transform::version() counts the changes of one object).
inline std::uint64_t PlacementStamp(const Transform& t) {
  std::uint64_t h = 1469598103934665603ull;
  for (const Transform* p = &t; p; p = p->parent()) {
    h = (h ^ static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))) * 1099511628211ull;
    h = (h ^ p->version()) * 1099511628211ull;
  }
  return h;
}

// The turn about z (radians) of a rotation: the direction its x axis points to in the plane.
inline float AngleAboutZ(const Quaternion& q) {
  const Vector3 x = q * Vector3(1, 0, 0);
  return std::atan2(x.y, x.x);
}

inline b2Vec2 ToB2(Vector2 v) {
  return {v.x, v.y};
}
inline Vector2 FromB2(b2Vec2 v) {
  return {v.x, v.y};
}
