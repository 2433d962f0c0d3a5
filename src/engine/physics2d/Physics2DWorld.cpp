#include "engine/physics2d/Physics2DWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/SceneToBox2D.h"

Physics2DWorld::Physics2DWorld(Scene& scene) : scene_(scene), world_(b2Vec2(0.0f, -9.81f)) {
  world_.SetContactListener(&listener_);
}

Physics2DWorld::~Physics2DWorld() {
  // The scene tears its objects down before its systems, so normally nothing is left; anything
  // still holding a body lets go of it before the Box2D world frees them all.
  for (Collider2D* c : colliders_) {
    c->registered_ = false;
    c->live_ = false;
    c->world_ = nullptr;
    c->fixture_ = nullptr;
    c->ownBody_ = nullptr;
    c->attached_ = nullptr;
  }
  for (Rigidbody2D* b : bodies_) {
    b->world_ = nullptr;
    b->body_ = nullptr;
  }
  world_.SetContactListener(nullptr);
}

Vector2 Physics2DWorld::gravity() const {
  return FromB2(world_.GetGravity());
}
void Physics2DWorld::SetGravity(Vector2 g) {
  world_.SetGravity(ToB2(g));
}

void Physics2DWorld::AddBody(Rigidbody2D& body) {
  if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void Physics2DWorld::RemoveBody(Rigidbody2D& body) {
  std::erase(bodies_, &body);
  // Colliders riding on it lose their fixtures with it; they find a new body before the next step.
  for (Collider2D* c : colliders_) {
    if (c->attached_ == &body) c->ForgetBody();
  }
}

void Physics2DWorld::AddCollider(Collider2D& collider) {
  if (!collider.registered_) {
    collider.registered_ = true;
    colliders_.push_back(&collider);
  }
}

void Physics2DWorld::RemoveCollider(Collider2D& collider, bool deliverExits) {
  if (!collider.registered_) return;
  collider.registered_ = false;
  std::erase(colliders_, &collider);
  std::erase_if(begun_,
                [&](const BeginContact& c) { return c.a == &collider || c.b == &collider; });
  // Its contacts end now, while it can still be named; the exits' callbacks may change touches_.
  std::vector<Touch> ending;
  std::erase_if(touches_, [&](const Touch& t) {
    const bool involved = t.a.get() == &collider || t.b.get() == &collider;
    if (involved && deliverExits) ending.push_back(t);
    return involved;
  });
  for (const Touch& t : ending) DeliverExit(t, &collider);
}

Physics2DWorld::Touch* Physics2DWorld::FindTouch(const Collider2D* a, const Collider2D* b,
                                                 bool touching) {
  for (Touch& t : touches_) {
    if (t.touching != touching) continue;
    const Collider2D* ta = t.a.get();
    const Collider2D* tb = t.b.get();
    if ((ta == a && tb == b) || (ta == b && tb == a)) return &t;
  }
  return nullptr;
}

bool Physics2DWorld::Goes(const GameObject& receiver) const {
  if (scene_.unloading()) return true;
  for (const Transform* t = &receiver.transform(); t; t = t->parent()) {
    if (t->gameObject()->destroyPending()) return true;
  }
  return false;
}

void Physics2DWorld::ObjectDestroyed(GameObject& object) {
  // The components let go of their bodies in OnDestroy; this is the safety net for any that did
  // not wake (a collider on an object that never became active has nothing to free).
  for (const auto& c : object.components()) {
    if (auto* collider = dynamic_cast<Collider2D*>(c.get())) {
      collider->DestroyFixture();
      collider->FreeOwnBody();
      RemoveCollider(*collider);
    } else if (auto* body = dynamic_cast<Rigidbody2D*>(c.get())) {
      body->FreeBody();
    }
  }
}

void Physics2DWorld::Listener::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  auto* a = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
  auto* b = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
  if (!a || !b) return;
  const bool trigger = fa->IsSensor() || fb->IsSensor();
  // A contact that ended outside the step (a shape rebuilt, a body switched off and on) and
  // began again before its exit was delivered goes on: no exit, no second enter.
  if (Touch* t = owner_.FindTouch(a, b, false); t && t->trigger == trigger) {
    t->touching = true;
    return;
  }
  owner_.touches_.push_back({a, b, trigger, true});
  owner_.begun_.push_back({a, b, FromB2(fa->GetBody()->GetLinearVelocity()),
                           FromB2(fb->GetBody()->GetLinearVelocity()), trigger});
}

void Physics2DWorld::Listener::EndContact(b2Contact* contact) {
  // Ends outside a step come from a fixture freed or switched off; its exit waits for the next
  // step, which may find the contact again. Either way nothing is called from inside Box2D.
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  auto* a = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
  auto* b = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
  if (!a || !b) return;
  if (Touch* t = owner_.FindTouch(a, b, true)) t->touching = false;
}

void Physics2DWorld::FixedStep(float dt) {
  // Bodies first (their settings and placement), then the colliders, which may make bodies.
  for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->PreStep(dt);
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    if (colliders_[i]->live_) colliders_[i]->Refresh();
  }

  begun_.clear();
  stepping_ = true;
  world_.Step(dt, velocityIterations, positionIterations);
  stepping_ = false;
  ++stepCount_;

  for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->PostStep();

  // Callbacks may add colliders or switch objects off; the list of this step is kept apart.
  std::vector<BeginContact> contacts;
  contacts.swap(begun_);
  DeliverEnded();
  for (const BeginContact& c : contacts) Deliver(c);
}

void Physics2DWorld::DeliverEnded() {
  std::vector<Touch> ended;
  std::erase_if(touches_, [&](const Touch& t) {
    if (!t.touching) ended.push_back(t);
    return !t.touching;
  });
  for (const Touch& t : ended) DeliverExit(t, nullptr);
}

void Physics2DWorld::DeliverExit(const Touch& touch, const Collider2D* skip) {
  Collider2D* a = touch.a.get();
  Collider2D* b = touch.b.get();
  if (!a || !b) return;
  if (touch.enteredA) DeliverTo(*a, *b, {0, 0}, {0, 0}, touch.trigger, Call::Exit, skip);
  if (touch.enteredB) DeliverTo(*b, *a, {0, 0}, {0, 0}, touch.trigger, Call::Exit, skip);
}

void Physics2DWorld::Deliver(const BeginContact& contact) {
  // Colliders stay allocated until the end of the frame, whatever the callbacks do.
  const bool toA = DeliverTo(*contact.a, *contact.b, contact.velocityA, contact.velocityB,
                             contact.trigger, Call::Enter);
  const bool toB = DeliverTo(*contact.b, *contact.a, contact.velocityB, contact.velocityA,
                             contact.trigger, Call::Enter);
  // The touch is found whichever way it still stands; one that ended already owes its exit.
  Touch* t = FindTouch(contact.a, contact.b, true);
  if (!t) t = FindTouch(contact.a, contact.b, false);
  if (!t) return;
  const bool sameOrder = t->a.get() == contact.a;
  (sameOrder ? t->enteredA : t->enteredB) |= toA;
  (sameOrder ? t->enteredB : t->enteredA) |= toB;
}

bool Physics2DWorld::DeliverTo(Collider2D& self, Collider2D& other, Vector2 selfVelocity,
                               Vector2 otherVelocity, bool trigger, Call call,
                               const Collider2D* skip) {
  GameObject* receivers[2] = {self.gameObject(), nullptr};
  if (Rigidbody2D* rb = self.attachedRigidbody(); rb && rb->gameObject() != self.gameObject()) {
    receivers[1] = rb->gameObject();
  }
  Collision2D collision;
  if (!trigger) {
    collision.collider = &other;
    collision.gameObject = other.gameObject();
    collision.rigidbody = other.attachedRigidbody();
    collision.otherCollider = &self;
    collision.otherRigidbody = self.attachedRigidbody();
    collision.relativeVelocity = otherVelocity - selfVelocity;
  }
  bool called = false;
  for (GameObject* receiver : receivers) {
    if (!receiver) continue;
    // A callback may add components, hide or destroy the receiver: count and check each time.
    // An exit reaches a hidden receiver too; none reaches one that is being destroyed.
    for (std::size_t i = 0; i < receiver->components().size(); ++i) {
      if (call == Call::Enter && (receiver->destroyPending() || !receiver->activeInHierarchy()))
        break;
      if (call == Call::Exit && Goes(*receiver)) break;
      Component& c = *receiver->components()[i];
      if (&c == skip) continue;
      called = true;
      if (trigger && call == Call::Enter) {
        scene_.Guard(c, "OnTriggerEnter2D", [&] { c.OnTriggerEnter2D(&other); });
      } else if (trigger) {
        scene_.Guard(c, "OnTriggerExit2D", [&] { c.OnTriggerExit2D(&other); });
      } else if (call == Call::Enter) {
        scene_.Guard(c, "OnCollisionEnter2D", [&] { c.OnCollisionEnter2D(collision); });
      } else {
        scene_.Guard(c, "OnCollisionExit2D", [&] { c.OnCollisionExit2D(collision); });
      }
    }
  }
  return called;
}
