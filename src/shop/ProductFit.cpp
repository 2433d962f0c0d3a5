/*
 * Measures the product's box at its present turn, then derives the scale and position that stand
 * it on the floor.
 */
#include "shop/ProductFit.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/picking/BoxCollider.h"

void FitOnFloor(GameObject& copy, Vector3 box, Vector3 floor, Quaternion tilt) {
  Transform& root = copy.transform();
  const Transform* target = root.childCount() > 0 ? root.GetChild(0) : nullptr;
  const BoxCollider* extent = target ? target->gameObject()->GetComponent<BoxCollider>() : nullptr;
  if (!extent) {
    root.SetLocalRotation(tilt * root.localRotation());
    return;
  }

  // The box's corners in the parent's space, with the copy at unit size on the parent's origin.
  root.SetLocalPosition({0, 0, 0});
  root.SetLocalScale({1, 1, 1});
  const Transform* parent = root.parent();
  constexpr float kHuge = std::numeric_limits<float>::max();
  Vector3 low{kHuge, kHuge, kHuge};
  Vector3 high = -low;
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of corner picks a side of one axis: 5 is binary 101, giving +x, -y, +z.
    const Vector3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                       corner & 4 ? 0.5f : -0.5f};
    Vector3 at = target->TransformPoint(extent->center + sign * extent->size);
    if (parent) at = parent->InverseTransformPoint(at);
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  const Vector3 size = high - low;
  if (size.x <= 0 || size.y <= 0 || size.z <= 0) return;
  // The tightest axis decides: a 2 x 4 x 2 extent in an 80 x 120 x 80 box gives min(40, 30, 40) =
  // 30.
  const float scale = std::min({box.x / size.x, box.y / size.y, box.z / size.z});
  const Vector3 middle = (low + high) * 0.5f;
  root.SetLocalScale({scale, scale, scale});
  // Brings the middle of the underside to the origin, so the tilt turns the copy about the floor
  // point.
  const Vector3 offset{-middle.x * scale, -low.y * scale, -middle.z * scale};
  root.SetLocalPosition(floor + tilt * offset);
  root.SetLocalRotation(tilt * root.localRotation());
}
