/*
 * Runs ray casts over the colliders registered with the scene's PickingSystem, filtering by active
 * state and layer before the box test. A scene without that system simply has no hits, and looking
 * for it does not create one.
 */
#include "engine/picking/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/picking/BoxCollider.h"
#include "engine/picking/PickingSystem.h"

static bool Castable(const BoxCollider& c, int layerMask) {
  return c.isActiveAndEnabled() && LayerMask::Contains(layerMask, c.gameObject()->layer);
}

bool Physics::Raycast(const Scene& scene, const Ray& ray, float maxDistance, int layerMask,
                      RaycastHit* hit) {
  const PickingSystem* picking = scene.FindSystem<PickingSystem>();
  if (!picking) return false;
  RaycastHit best;
  bool found = false;
  float limit = maxDistance;
  for (const BoxCollider* c : picking->colliders()) {
    RaycastHit h;
    // The limit shrinks to the best distance so far: after a hit at 4, a box entered at 7 is
    // rejected inside its own test.
    if (!Castable(*c, layerMask) || !c->Raycast(ray, limit, &h)) continue;
    // The limit is inclusive, so an equal distance gets this far; the strict comparison keeps the
    // earlier collider.
    if (found && !(h.distance < best.distance)) continue;
    best = h;
    found = true;
    limit = h.distance;
  }
  if (found && hit) *hit = best;
  return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Scene& scene, const Ray& ray, float maxDistance,
                                            int layerMask) {
  std::vector<RaycastHit> hits;
  const PickingSystem* picking = scene.FindSystem<PickingSystem>();
  if (!picking) return hits;
  for (const BoxCollider* c : picking->colliders()) {
    RaycastHit h;
    if (Castable(*c, layerMask) && c->Raycast(ray, maxDistance, &h)) hits.push_back(h);
  }
  // A stable sort leaves equal distances in registration order, matching Raycast's tie rule.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}
