#pragma once
#include <limits>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/picking/Ray.h"
#include "engine/picking/RaycastHit.h"

// A 3D box that ray casts and the pointer find. centre and size are in the object's local space;
// the object's whole world transform (position, rotation, scale, and its parents') places it.
// Ray casts see it while the component is enabled and its object active in the hierarchy.
// Set-up registers it with the scene's PickingSystem, making that system when it is the first.
class BoxCollider : public ComponentOf<BoxCollider> {
 public:
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};
  // Trigger boxes are still hit by ray casts and taps; the flag is for contact physics.
  bool isTrigger = false;

  void Reflect(FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

  // The box centre in world space.
  Vector3 worldCenter() const;
  // This box alone, whatever its enabled state: true when the ray enters it within maxDistance
  // (a ray starting inside the box does not hit it). Fills hit when given.
  bool Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
               RaycastHit* hit = nullptr) const;
};
