#pragma once
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Math.h"

class Scene;
class Collider2D;
class Rigidbody2D;

// The 2D physics of one scene, over a Box2D world. Made by the scene on first use, the first time
// a Rigidbody2D or a Collider2D wakes; it steps once per fixed step, after the components'
// FixedUpdate:
//
//  1. Before the step, the bodies and colliders catch up with the scene: each Rigidbody2D's
//     settings and the velocities code set, an object that code moved or turned (its Transform
//     changed since the system last wrote it) moves its body, a collider whose shape, trigger
//     flag, offset or object scale changed gets its shape rebuilt, and a collider whose nearest
//     Rigidbody2D (on its object or an ancestor) changed moves to the new body.
//  2. Box2D steps (velocity iterations 8, position iterations 3); begin-contacts are collected.
//  3. Each moving body writes its object's world position (x, y; z is kept) and its turn about z
//     (a tilt about x or y is kept); each Rigidbody2D's velocity fields are refreshed.
//  4. The contacts that ended are delivered, as OnTriggerExit2D and OnCollisionExit2D (the
//     collision's velocity is zero), then those that began, in the order Box2D reported them:
//     for each, first to the components of fixture A's side, then of fixture B's. A contact with a
//     sensor on either side is a trigger (OnTriggerEnter2D with the other collider), else a
//     collision (OnCollisionEnter2D). A side's receivers are the components of the collider's
//     object and, when the collider sits on a child of its body's object, also those of the body's
//     object, so that a body made of parts hears of every part's contacts. Disabled components
//     receive too, so that a script can enable itself in response. No enter is delivered to an
//     object that is inactive or already destroyed (destroyPending()) when its turn comes, so a
//     callback that destroys or hides an object stops the deliveries to it at once.
//
// The contact rule: every enter is matched by exactly one exit, delivered when the contact ends
// for any reason, to the receivers that had the enter and are still alive.
//  - A contact that goes on is one contact: a collider whose shape is rebuilt (its scale, size,
//    offset or place on its body changed: a pulsing pickup, a part moved by code), a body whose
//    type changed, or an object hidden and shown again before the next step, touches on without
//    a new enter.
//  - Moved apart, a collider or body disabled, an object hidden (the collider's or the other's):
//    the exit comes after the next step, to hidden receivers too, so counters of occupants come
//    back to zero. Shown again later, it enters again.
//  - A collider destroyed or removed (or its object, or an ancestor): the exit is delivered at
//    once, while the collider can still be named, to the other side and to the rest of its own.
//    A receiver that is itself being destroyed (its object or an ancestor destroyed, or the scene
//    left) gets none.
//  - Switching isTrigger ends the contact of one kind (its exit) and begins one of the other.
//
// A collider on an object with no Rigidbody2D on itself or an ancestor gets a static body of its
// own, which follows the object. Box2D rules apply: kinematic and static bodies touch only dynamic
// ones. So a body that code moves and that must hear of static or kinematic colliders (a token
// dodging obstacles that move by transform) is a dynamic body with gravityScale 0: it is moved by
// its transform or its velocity as a kinematic one would be, and reports both kinds of contact.
// Deactivating an object switches its bodies off (b2Body::SetEnabled); destroying it frees them, in
// the components' OnDestroy (ObjectDestroyed catches the rest). A body on a child of another body's
// object follows its parent's moves as teleports: nest bodies only when the parent does not move by
// physics.
class Physics2DWorld final : public SceneSystem {
 public:
  explicit Physics2DWorld(Scene& scene);
  ~Physics2DWorld() override;
  Physics2DWorld(const Physics2DWorld&) = delete;
  Physics2DWorld& operator=(const Physics2DWorld&) = delete;

  Scene& scene() const { return scene_; }
  b2World& world() { return world_; }

  Vector2 gravity() const;
  void SetGravity(Vector2 g);
  int velocityIterations = 8;
  int positionIterations = 3;

  void FixedStep(float dt) override;
  void ObjectDestroyed(GameObject& object) override;

  // The number of steps made; tests and benchmarks read it.
  long long stepCount() const { return stepCount_; }

 private:
  friend class Rigidbody2D;
  friend class Collider2D;

  struct BeginContact {
    Collider2D* a;
    Collider2D* b;
    Vector2 velocityA;
    Vector2 velocityB;
    bool trigger;  // a sensor on either side, as it was in the step
  };
  class Listener final : public b2ContactListener {
   public:
    explicit Listener(Physics2DWorld& owner) : owner_(owner) {}
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

   private:
    Physics2DWorld& owner_;
  };

  // Called by the components.
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  // A collider that goes: its contacts end now. deliverExits is false from a destructor.
  void RemoveCollider(Collider2D& collider, bool deliverExits = true);

  // A pair of colliders in contact, from the step that began it to its exit.
  struct Touch {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool trigger;
    bool touching;  // Box2D has the contact; false once it ended, until its exit is delivered
    bool enteredA = false;  // the enter reached a receiver of that side: an exit is owed to it
    bool enteredB = false;
  };
  enum class Call { Enter, Exit };

  // The touch of the pair whose touching flag is as asked, or null.
  Touch* FindTouch(const Collider2D* a, const Collider2D* b, bool touching);
  // Delivers the exits of every touch that ended.
  void DeliverEnded();
  void DeliverExit(const Touch& touch, const Collider2D* skip);
  void Deliver(const BeginContact& contact);
  // Returns whether a receiver was called.
  bool DeliverTo(Collider2D& self, Collider2D& other, Vector2 selfVelocity, Vector2 otherVelocity,
                 bool trigger, Call call, const Collider2D* skip = nullptr);
  // Its object or an ancestor is destroyed, or the scene is being left.
  bool Goes(const GameObject& receiver) const;

  Scene& scene_;
  b2World world_;
  Listener listener_{*this};
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;  // every collider that woke, until it is destroyed
  std::vector<BeginContact> begun_;
  std::vector<Touch> touches_;
  bool stepping_ = false;
  long long stepCount_ = 0;
};
