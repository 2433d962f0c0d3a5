/*
 * Casts a ray against a box by moving the ray into the object's local space, where the box is
 * axis-aligned, and clipping it against three pairs of faces. Awake and OnDestroy add and remove
 * the collider in the PickingSystem list that Physics walks before calling Raycast on each
 * candidate.
 */
#include "engine/picking/BoxCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/picking/PickingSystem.h"

GameObject* RaycastHit::gameObject() const {
  return collider ? collider->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
  return collider ? &collider->gameObject()->transform() : nullptr;
}

void BoxCollider::Reflect(FieldVisitor& v) {
  v("center", center);
  v("size", size);
  v("isTrigger", isTrigger);
}

void BoxCollider::Awake() {
  if (Scene* s = scene()) s->System<PickingSystem>().Register(*this);
}

void BoxCollider::OnDestroy() {
  if (Scene* s = scene()) {
    if (PickingSystem* picking = s->FindSystem<PickingSystem>()) picking->Unregister(*this);
  }
}

Vector3 BoxCollider::worldCenter() const {
  return transform().TransformPoint(center);
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit* hit) const {
  // The negated comparison turns away NaN as well as negative limits.
  if (!(maxDistance >= 0)) return false;
  const Matrix4 toWorld = transform().localToWorldMatrix();
  // A box squashed flat by a zero scale has no inside to enter.
  if (!(std::abs(glm::determinant(glm::mat3(toWorld))) > 1e-12f)) return false;
  const Matrix4 toLocal = glm::inverse(toWorld);
  // The map is affine, so the local ray's parameter is still the world distance.
  const Vector3 o = Vector3(toLocal * Vector4(ray.origin, 1));
  // With w = 0 the translation drops out. The result is deliberately not normalized: at scale 2, a
  // ray from z = -5 along +Z becomes o = -2.5, d = 0.5, and meets the unit box's face at -0.5 when
  // t = 4, the world distance.
  const Vector3 d = Vector3(toLocal * Vector4(ray.direction, 0));
  const Vector3 half = glm::abs(size) * 0.5f;
  const Vector3 lo = center - half;
  const Vector3 hi = center + half;

  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  int faceAxis = -1;
  float faceSign = 0;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces would divide by zero below, so it only has to lie
    // between them.
    if (d[i] == 0.0f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - o[i]) / d[i];
    float t2 = (hi[i] - o[i]) / d[i];
    float sign = -1;  // entering through the low face
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1;
    }
    if (t1 > tNear) {
      tNear = t1;
      faceAxis = i;
      faceSign = sign;
    }
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return false;
  }
  // A negative tNear means the ray starts inside the box or past it; faceAxis stays -1 for a zero
  // direction.
  if (faceAxis < 0 || tNear < 0 || tNear > maxDistance) return false;
  if (hit) {
    Vector3 localNormal(0);
    localNormal[faceAxis] = faceSign;
    hit->collider = const_cast<BoxCollider*>(this);
    hit->distance = tNear;
    hit->point = ray.GetPoint(tNear);
    // Normals go through the inverse transpose, which keeps them perpendicular to the face under
    // uneven scale.
    hit->normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * localNormal);
  }
  return true;
}
