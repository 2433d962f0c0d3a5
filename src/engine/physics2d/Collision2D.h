#pragma once
#include "engine/math/Math.h"

class Collider2D;
class GameObject;
class Rigidbody2D;

// What OnCollisionEnter2D receives: the contact as seen from the receiving object. "Other" is the
// collider it touched.
struct Collision2D {
  Collider2D* collider = nullptr;       // the other collider
  GameObject* gameObject = nullptr;     // the other collider's object (not its body's object)
  Rigidbody2D* rigidbody = nullptr;     // the other collider's body, or null for a static collider
  Collider2D* otherCollider = nullptr;  // the receiver's own collider in this contact
  Rigidbody2D* otherRigidbody = nullptr;  // the receiver's own body, or null
  // The other body's velocity minus the receiver's, as the two bodies moved when they met (before
  // the solver pushed them apart). Static colliders count as still.
  Vector2 relativeVelocity{0, 0};
};
