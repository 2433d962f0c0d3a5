#pragma once
#include <glm/geometric.hpp>

#include "engine/math/Math.h"

// A half-line in world space: points origin + direction * t for t >= 0. The direction is kept at
// unit length (a zero direction stays zero and hits nothing), so t is a distance in world units.
struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};

  Ray() = default;
  Ray(Vector3 from, Vector3 towards) : origin(from), direction(Normalized(towards)) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

 private:
  static Vector3 Normalized(Vector3 v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : Vector3(0);
  }
};
