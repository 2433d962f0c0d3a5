#pragma once
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class b2Body;
class b2Fixture;
class Physics2DWorld;
class Rigidbody2D;

// A 2D shape in the physics world: one Box2D fixture. It rides on the nearest Rigidbody2D of its
// object or of an ancestor (a collider on a child is placed in that body's frame); with none, it
// has a static body of its own that follows its object whenever code moves it.
//
// The fields are plain data: a change (isTrigger switched, size, offset, the object's scale) is
// picked up before the next step, when the shape is rebuilt. A rebuilt shape keeps its contacts
// going (see the contact rule in Physics2DWorld.h); switching isTrigger ends them as one kind
// and makes the touching colliders enter again as the other. A disabled collider, or one on an
// inactive object, is out of the simulation: one on a body leaves it (its fixture goes), a static
// one keeps its shape on its own body, switched off.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger = false;
  Vector2 offset{0, 0};  // in the object's space, scaled with it
  float friction = 0.4f;
  float bounciness = 0;

  // The body the collider rides on, or null when it is static.
  Rigidbody2D* attachedRigidbody() const { return attached_; }
  b2Fixture* fixture() const { return fixture_; }

  void Reflect(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // The collider's placement in its body's frame.
  struct Frame {
    Vector2 position{0, 0};
    float angle = 0;  // radians
    Vector2 scale{1, 1};
  };
  static constexpr std::size_t kParams = 3;
  // The derived shape's own numbers; a change rebuilds the shape.
  virtual std::array<float, kParams> ShapeParams() const = 0;
  // Writes the shape into the one of the two that fits, and returns it.
  virtual const b2Shape& MakeShape(const Frame& frame, b2PolygonShape& polygon,
                                   b2CircleShape& circle) const = 0;
  // offset, scaled and turned into the body's frame.
  Vector2 CenterIn(const Frame& frame) const;
  // Box2D cannot make a polygon or a circle without area; a zero size or scale gets this much.
  static constexpr float kMinExtent = 0.001f;

 private:
  friend class Physics2DWorld;
  friend class Rigidbody2D;
  using Key = std::array<float, 10 + kParams>;

  // Attaches to the right body and rebuilds the shape when something changed.
  void Refresh();
  Frame ComputeFrame() const;
  Key ComputeKey(const Frame& frame) const;
  void BuildFixture(const Frame& frame, const Key& key);
  void DestroyFixture();
  void MakeOwnBody();
  void FreeOwnBody();
  // The body this collider was on went away.
  void ForgetBody();
  void FollowObject();

  Physics2DWorld* world_ = nullptr;
  Rigidbody2D* attached_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
  b2Fixture* fixture_ = nullptr;
  bool registered_ = false;  // known to the world, from the first OnEnable to OnDestroy
  bool live_ = false;        // enabled on an active object: kept up to date before each step
  Key key_{};
  std::uint64_t placementStamp_ = 0;
};
