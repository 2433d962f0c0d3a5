#pragma once
#include <limits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/picking/Ray.h"
#include "engine/picking/RaycastHit.h"

class Scene;

// Ray casts against the scene's 3D box colliders: those enabled on active objects whose layer is
// in layerMask. Distances are in world units from the ray's origin; a ray that starts inside a box
// does not hit that box.
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest hit within maxDistance (on equal distances, the collider set up first).
  static bool Raycast(const Scene& scene, const Ray& ray, float maxDistance = kInfinity,
                      int layerMask = LayerMask::kDefaultRaycastLayers, RaycastHit* hit = nullptr);

  // Every hit within maxDistance, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Scene& scene, const Ray& ray,
                                            float maxDistance = kInfinity,
                                            int layerMask = LayerMask::kDefaultRaycastLayers);
};
