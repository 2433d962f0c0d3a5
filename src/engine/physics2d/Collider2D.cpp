#include "engine/physics2d/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/SceneToBox2D.h"

static Matrix4 LocalMatrix(const Transform& t) {
  Matrix4 m = glm::mat4_cast(t.localRotation());
  m[0] *= t.localScale().x;
  m[1] *= t.localScale().y;
  m[2] *= t.localScale().z;
  m[3] = Vector4(t.localPosition(), 1.0f);
  return m;
}

Collider2D::~Collider2D() {
  DestroyFixture();
  FreeOwnBody();
  if (world_) world_->RemoveCollider(*this, false);  // too late to call anyone
}

void Collider2D::Reflect(FieldVisitor& v) {
  v("isTrigger", isTrigger);
  v("offset", offset);
  v("friction", friction);
  v("bounciness", bounciness);
}

void Collider2D::OnEnable() {
  Scene* s = scene();
  if (!s) return;
  world_ = &s->System<Physics2DWorld>();
  world_->AddCollider(*this);
  // Must precede Refresh, since MakeOwnBody copies live_ into the new body's enabled flag.
  live_ = true;
  if (ownBody_) ownBody_->SetEnabled(true);
  Refresh();
}

void Collider2D::OnDisable() {
  live_ = false;
  if (ownBody_ && !attached_) {
    ownBody_->SetEnabled(false);  // a static collider keeps its shape, switched off with its body
  } else {
    DestroyFixture();  // a collider on a body leaves it
  }
}

void Collider2D::OnDestroy() {
  live_ = false;
  DestroyFixture();
  FreeOwnBody();
  if (world_) world_->RemoveCollider(*this);
}

void Collider2D::Refresh() {
  if (!world_) return;
  Rigidbody2D* target = gameObject()->GetComponentInParent<Rigidbody2D>();
  if (target != attached_ || (!attached_ && !ownBody_)) {
    // Goes first, while attached_ still names the old body, so that ApplyMass reaches the body
    // that lost the fixture.
    DestroyFixture();
    attached_ = nullptr;
    // If EnsureBody fails, attached_ stays null and differs from target, so the next Refresh tries
    // again.
    if (target && target->EnsureBody()) {
      FreeOwnBody();
      attached_ = target;
    } else {
      MakeOwnBody();
    }
  }
  FollowObject();

  const Frame frame = ComputeFrame();
  const Key key = ComputeKey(frame);
  // Moving a collider on its own body changes no key, because its frame is relative to that body;
  // FollowObject has already moved it.
  if (fixture_ && key == key_) return;
  DestroyFixture();
  BuildFixture(frame, key);
}

void Collider2D::MakeOwnBody() {
  if (ownBody_) return;
  const Transform& t = transform();
  const Vector3 p = t.position();
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position.Set(p.x, p.y);
  def.angle = AngleAboutZ(t.rotation());
  def.enabled = live_;
  ownBody_ = world_->world().CreateBody(&def);
  placementStamp_ = PlacementStamp(t);
}

void Collider2D::FreeOwnBody() {
  if (!ownBody_) return;
  if (fixture_ && fixture_->GetBody() == ownBody_) fixture_ = nullptr;  // goes with the body
  if (world_) world_->world().DestroyBody(ownBody_);
  ownBody_ = nullptr;
}

void Collider2D::FollowObject() {
  if (attached_ || !ownBody_) return;
  const Transform& t = transform();
  if (const std::uint64_t stamp = PlacementStamp(t); stamp != placementStamp_) {
    const Vector3 p = t.position();
    ownBody_->SetTransform(b2Vec2(p.x, p.y), AngleAboutZ(t.rotation()));
    placementStamp_ = stamp;
  }
}

// Only drops the pointers; with both attached_ and ownBody_ null, the next Refresh picks a body
// again.
void Collider2D::ForgetBody() {
  fixture_ = nullptr;  // Box2D frees the fixtures with their body
  attached_ = nullptr;
}

Collider2D::Frame Collider2D::ComputeFrame() const {
  // The body's frame is its object's world position and turn, without scale. The shape sees
  // the body object's scale and the local placements of the objects between it and the body.
  const Transform& self = transform();
  const Transform& bodyObject = attached_ ? attached_->transform() : self;
  Matrix4 m(1.0f);
  for (const Transform* t = &self; t && t != &bodyObject; t = t->parent()) m = LocalMatrix(*t) * m;
  const Vector3 bodyScale = bodyObject.lossyScale();
  // Applies the body's scale from the left, on x and y. Column 2 is left out because nothing below
  // reads it.
  m[0] *= Vector4(bodyScale.x, bodyScale.y, 1, 1);
  m[1] *= Vector4(bodyScale.x, bodyScale.y, 1, 1);
  m[3] *= Vector4(bodyScale.x, bodyScale.y, 1, 1);

  Frame f;
  const Vector2 ax(m[0].x, m[0].y);
  const Vector2 ay(m[1].x, m[1].y);
  f.position = {m[3].x, m[3].y};
  f.angle = ax.x == 0 && ax.y == 0 ? 0.0f : std::atan2(ax.y, ax.x);
  // A negative cross product means a mirrored frame, and the flip is put on y. Body scale (-1, 1)
  // becomes a half turn with scale (1, -1), which is the same placement.
  const float mirrored = ax.x * ay.y - ax.y * ay.x < 0 ? -1.0f : 1.0f;
  f.scale = {glm::length(ax), mirrored * glm::length(ay)};
  return f;
}

Collider2D::Key Collider2D::ComputeKey(const Frame& f) const {
  const auto params = ShapeParams();
  Key k{f.position.x, f.position.y, f.angle,  f.scale.x,
        f.scale.y,    offset.x,     offset.y, isTrigger ? 1.0f : 0.0f,
        friction,     bounciness};
  // The ten values above fill slots 0 to 9, so adding one must move this offset. A setting left
  // out of the key would not cause a rebuild when it changes.
  std::copy(params.begin(), params.end(), k.begin() + 10);
  return k;
}

Vector2 Collider2D::CenterIn(const Frame& f) const {
  // Scale, then turn, then shift: offset (1, 0) at scale (2, 1), a quarter turn and position (5,
  // 0) gives (5, 2).
  const Vector2 o = offset * f.scale;
  const float c = std::cos(f.angle), s = std::sin(f.angle);
  return f.position + Vector2(c * o.x - s * o.y, s * o.x + c * o.y);
}

void Collider2D::BuildFixture(const Frame& frame, const Key& key) {
  b2Body* body = attached_ ? attached_->body() : ownBody_;
  if (!body) return;
  b2PolygonShape polygon;
  b2CircleShape circle;
  b2FixtureDef def;
  def.shape = &MakeShape(frame, polygon, circle);
  def.density = 1;
  def.friction = friction;
  def.restitution = bounciness;
  def.isSensor = isTrigger;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  fixture_ = body->CreateFixture(&def);
  key_ = key;
  if (attached_) attached_->ApplyMass();
  // A sleeping body would not look at the new shape's contacts: the contact of a rebuilt shape
  // would end instead of going on.
  body->SetAwake(true);
}

void Collider2D::DestroyFixture() {
  if (!fixture_) return;
  // The bodies it touched wake, to find the rebuilt shape again (or fall, once it is gone).
  for (b2ContactEdge* e = fixture_->GetBody()->GetContactList(); e; e = e->next) {
    const b2Contact* c = e->contact;
    if (c->IsTouching() && (c->GetFixtureA() == fixture_ || c->GetFixtureB() == fixture_))
      e->other->SetAwake(true);
  }
  fixture_->GetBody()->DestroyFixture(fixture_);
  fixture_ = nullptr;
  if (attached_) attached_->ApplyMass();
}
