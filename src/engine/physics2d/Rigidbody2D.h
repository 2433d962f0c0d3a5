#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class b2Body;
class Physics2DWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// A Box2D body that moves its object. The body is made when the component (or a collider that
// rides on it) first wakes, at the object's world placement; it is enabled while the component is
// enabled on an active object and simulated is set, and freed when the object is destroyed.
//
// The fields are plain data: the world reads them before each step, so a change
// (bodyType from Kinematic to Dynamic, gravityScale, simulated, ...) takes effect at the next
// step. velocity and angularVelocity are written back after each step; a value code sets
// reaches the body before the next step.
class Rigidbody2D : public ComponentOf<Rigidbody2D> {
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  Vector2 velocity{0, 0};
  float angularVelocity = 0;  // degrees per second, counter-clockwise
  float gravityScale = 1;
  bool simulated = true;
  float mass = 1;  // of a dynamic body, spread over its colliders by area
  float drag = 0;
  float angularDrag = 0.05f;
  bool freezeRotation = false;

  // Force: over the next step (world units, mass 1 accelerates by force). Impulse: at once.
  // Nothing happens before the body exists or while it is disabled.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // Kinematic style: over the next step the body moves to the point, pushing dynamic bodies on
  // its way; its velocity is kept as it was.
  void MovePosition(Vector2 worldPosition);

  // The body's placement, or the object's while there is no body.
  Vector2 position() const;
  float rotation() const;  // degrees
  bool IsAwake() const;
  b2Body* body() const { return body_; }

  void Reflect(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Physics2DWorld;
  friend class Collider2D;

  // Makes the body when there is none and the object is in a running scene.
  b2Body* EnsureBody();
  void FreeBody();
  // Brings the body up to date with the fields and the Transform.
  void PreStep(float dt);
  // Copies the body's placement to the object and its velocities to the fields.
  void PostStep();
  // Settings and velocities code changed since the last step.
  void PushSettings();
  void PushVelocities();
  // The body's mass after its colliders changed.
  void ApplyMass();
  bool WantsEnabled() const { return live_ && simulated; }

  Physics2DWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  bool live_ = false;
  std::uint64_t placementStamp_ = 0;
  Vector2 lastPosition_{0, 0};
  float lastAngle_ = 0;  // radians
  Vector2 lastVelocity_{0, 0};
  float lastAngularVelocity_ = 0;
  std::optional<Vector2> moveTarget_;
  bool restoreVelocity_ = false;
};
