/*
 * Ties one Box2D body to its component. Fields and Transform changes go into the body before a
 * step, and the resulting placement and velocities come back after it. The last-exchanged values
 * and the placement stamp are what both directions compare against, so a difference means that one
 * side moved on. Anything that writes to the body or the Transform here must update them too, or
 * the next step reads its own write as a change made by code.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/SceneToBox2D.h"

// A value outside the enumerators counts as dynamic.
static b2BodyType BodyTypeOf(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}

Rigidbody2D::~Rigidbody2D() {
  FreeBody();
}

void Rigidbody2D::Reflect(FieldVisitor& v) {
  v("bodyType", bodyType);
  v("velocity", velocity);
  v("angularVelocity", angularVelocity);
  v("gravityScale", gravityScale);
  v("simulated", simulated);
  v("mass", mass);
  v("drag", drag);
  v("angularDrag", angularDrag);
  v("freezeRotation", freezeRotation);
}

void Rigidbody2D::Awake() {
  EnsureBody();
}

// live_ is set first because a body made here takes its enabled state from WantsEnabled(). One
// made earlier, in Awake, starts disabled and is switched on here.
void Rigidbody2D::OnEnable() {
  live_ = true;
  if (EnsureBody()) body_->SetEnabled(WantsEnabled());
}

void Rigidbody2D::OnDisable() {
  live_ = false;
  if (body_) body_->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
  FreeBody();
}

b2Body* Rigidbody2D::EnsureBody() {
  if (body_) return body_;
  Scene* s = scene();
  if (!s || !s->running()) return nullptr;
  world_ = &s->System<Physics2DWorld>();

  const Transform& t = transform();
  const Vector3 p = t.position();
  const float angle = AngleAboutZ(t.rotation());
  b2BodyDef def;
  def.type = BodyTypeOf(bodyType);
  def.position.Set(p.x, p.y);
  def.angle = angle;
  def.linearVelocity = ToB2(velocity);
  def.angularVelocity = glm::radians(angularVelocity);
  def.linearDamping = drag;
  def.angularDamping = angularDrag;
  def.fixedRotation = freezeRotation;
  def.gravityScale = gravityScale;
  def.enabled = WantsEnabled();
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  body_ = world_->world().CreateBody(&def);
  world_->AddBody(*this);

  // Recorded as already exchanged, so the first PreStep neither teleports the body nor pushes its
  // velocities again.
  placementStamp_ = PlacementStamp(t);
  lastPosition_ = {p.x, p.y};
  lastAngle_ = angle;
  lastVelocity_ = velocity;
  lastAngularVelocity_ = angularVelocity;
  ApplyMass();
  return body_;
}

// Can be called repeatedly: OnDestroy and the destructor both do. RemoveBody comes before
// DestroyBody because Box2D frees the fixtures along with the body, and the colliders must drop
// their pointers to them.
void Rigidbody2D::FreeBody() {
  if (!body_) return;
  if (world_) {
    world_->RemoveBody(*this);
    world_->world().DestroyBody(body_);
  }
  body_ = nullptr;
  moveTarget_.reset();
  restoreVelocity_ = false;
}

void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Box2D spreads mass by area (density 1); keep that spread and scale it to the mass asked for.
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  const float m = mass > 0 ? mass : 1.0f;
  // Box2D gives and takes the inertia about the body's origin, so only the part about the centre
  // of mass is scaled. With mass 4, I 10 and centre (1, 0), that part is 6; for a mass of 2 the
  // result is 6 * 0.5 + 2 * 1 = 5.
  const float centerSq = b2Dot(data.center, data.center);
  if (data.mass > 0) {
    const float aboutCenter = data.I - data.mass * centerSq;
    data.I = aboutCenter * (m / data.mass) + m * centerSq;
  } else {
    data.I = 0;
  }
  data.mass = m;
  body_->SetMassData(&data);
}

void Rigidbody2D::PushSettings() {
  bool changed = false;
  const b2BodyType type = BodyTypeOf(bodyType);
  if (body_->GetType() != type) {
    body_->SetType(type);  // a body made dynamic falls from here
    // SetType and SetFixedRotation make Box2D recompute the mass from density, so the requested
    // mass is put back after each.
    ApplyMass();
    changed = true;
  }
  if (body_->GetGravityScale() != gravityScale) {
    body_->SetGravityScale(gravityScale);
    changed = true;
  }
  if (body_->GetLinearDamping() != drag) {
    body_->SetLinearDamping(drag);
    changed = true;
  }
  if (body_->GetAngularDamping() != angularDrag) {
    body_->SetAngularDamping(angularDrag);
    changed = true;
  }
  if (body_->IsFixedRotation() != freezeRotation) {
    body_->SetFixedRotation(freezeRotation);
    ApplyMass();
    changed = true;
  }
  // Uses the same fallback as ApplyMass; comparing with a raw mass of 0 would differ on every call
  // and keep waking the body.
  if (type == b2_dynamicBody && body_->GetMass() != (mass > 0 ? mass : 1.0f)) {
    ApplyMass();
    changed = true;
  }
  if (body_->IsEnabled() != WantsEnabled()) {
    body_->SetEnabled(WantsEnabled());
    changed = true;
  }
  // A sleeping body would not notice, say, gravity coming back.
  if (changed) body_->SetAwake(true);
}

void Rigidbody2D::PushVelocities() {
  if (velocity != lastVelocity_) {
    body_->SetLinearVelocity(ToB2(velocity));
    lastVelocity_ = velocity;
  }
  if (angularVelocity != lastAngularVelocity_) {
    body_->SetAngularVelocity(glm::radians(angularVelocity));
    lastAngularVelocity_ = angularVelocity;
  }
}

void Rigidbody2D::PreStep(float dt) {
  if (!body_) return;
  PushSettings();

  // Code moved the object (or an ancestor) since the system last wrote it: the body follows.
  const Transform& t = transform();
  if (const std::uint64_t stamp = PlacementStamp(t); stamp != placementStamp_) {
    const Vector3 p = t.position();
    const float angle = AngleAboutZ(t.rotation());
    body_->SetTransform(b2Vec2(p.x, p.y), angle);
    body_->SetAwake(true);
    lastPosition_ = {p.x, p.y};
    lastAngle_ = angle;
    placementStamp_ = stamp;
  }

  // After PushSettings, since Box2D ignores velocities set on a static body, and before the move
  // below, which would otherwise be overwritten.
  PushVelocities();

  if (moveTarget_) {
    if (dt > 0 && body_->GetType() != b2_staticBody) {
      // The speed that covers the distance in one step: from x = 2 to 2.1 with dt 0.02 it is 5
      // units per second. lastVelocity_ is left alone so that PostStep can restore it.
      body_->SetLinearVelocity(ToB2((*moveTarget_ - FromB2(body_->GetPosition())) / dt));
      restoreVelocity_ = true;
    }
    moveTarget_.reset();
  }
}

void Rigidbody2D::PostStep() {
  if (!body_ || !body_->IsEnabled()) return;
  if (restoreVelocity_) {
    body_->SetLinearVelocity(ToB2(lastVelocity_));
    restoreVelocity_ = false;
  }

  const b2Vec2 p = body_->GetPosition();
  const float angle = body_->GetAngle();
  if (p.x != lastPosition_.x || p.y != lastPosition_.y || angle != lastAngle_) {
    Transform& t = transform();
    t.SetPosition({p.x, p.y, t.position().z});
    if (angle != lastAngle_) {
      const Quaternion q = t.rotation();
      const Quaternion turn = AngleAxis(glm::degrees(angle), {0, 0, 1});
      if (std::abs(q.x) < 1e-6f && std::abs(q.y) < 1e-6f) {
        t.SetRotation(turn);
      } else {  // keep the tilt about x and y; replace only the turn about z
        // Read right to left: the old tilt and turn, the old turn undone, the new one applied.
        // From 30 to 50 degrees, that is a net 20 about the world z axis.
        t.SetRotation(turn * AngleAxis(-glm::degrees(AngleAboutZ(q)), {0, 0, 1}) * q);
      }
    }
    lastPosition_ = {p.x, p.y};
    lastAngle_ = angle;
    placementStamp_ = PlacementStamp(t);
  }

  velocity = lastVelocity_ = FromB2(body_->GetLinearVelocity());
  angularVelocity = lastAngularVelocity_ = glm::degrees(body_->GetAngularVelocity());
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!body_ || !body_->IsEnabled()) return;
  // A body made dynamic in the same frame takes the force.
  PushSettings();
  PushVelocities();
  if (mode == ForceMode2D::Force) {
    body_->ApplyForceToCenter(ToB2(force), true);
  } else {
    body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    velocity = lastVelocity_ = FromB2(body_->GetLinearVelocity());
  }
}

// Only stored until the next PreStep with a body; a later call replaces the target.
void Rigidbody2D::MovePosition(Vector2 worldPosition) {
  moveTarget_ = worldPosition;
}

// While a body exists, a Transform moved by code shows here only after the next PreStep.
Vector2 Rigidbody2D::position() const {
  if (body_) return FromB2(body_->GetPosition());
  const Vector3 p = transform().position();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  return glm::degrees(body_ ? body_->GetAngle() : AngleAboutZ(transform().rotation()));
}

bool Rigidbody2D::IsAwake() const {
  return body_ && body_->IsAwake();
}
