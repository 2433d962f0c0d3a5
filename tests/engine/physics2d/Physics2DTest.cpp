/*
 * Drives the 2D physics through whole scenes and checks positions, bodies and contact callbacks.
 * Ball and Box build the usual objects, each with a ContactLog that records the tags of what it
 * met; the tests run time and read the logs back through LogOf. Scene transforms and physics
 * bodies influence each other: placement set by code has to reach the body by the next frames, and
 * simulated motion has to reach the object. Expected heights follow from the shapes: a ball of
 * radius 0.5 on a box 1 high centred at 0 rests at y = 1.
 */
#include <box2d/b2_body.h>

#include <string>
#include <vector>

#include "engine/physics2d/Physics2D.h"
#include "support/EngineFixture.h"

// Records the tags of the objects it met.
class ContactLog : public ComponentOf<ContactLog> {
 public:
  std::vector<std::string> triggers;
  std::vector<std::string> collisions;
  Collision2D last;
  bool destroyOthers = false;
  void OnTriggerEnter2D(Collider2D* other) override {
    triggers.push_back(other->gameObject()->tag);
    // Enters join the exits in one list, because separate lists could not show which came first.
    if (keepOrder) exits.push_back("+" + other->gameObject()->tag);
    // Runs inside the callback, after the tag has been read, to test what happens to later
    // callbacks.
    if (destroyOthers) scene()->Destroy(other->gameObject());
  }
  void OnCollisionEnter2D(const Collision2D& c) override {
    collisions.push_back(c.gameObject->tag);
    if (keepOrder) exits.push_back("+" + c.gameObject->tag);
    // Keeps the whole collision, so a test can look at its bodies and relative velocity
    // afterwards.
    last = c;
  }
  std::vector<std::string> exits;  // "-Tag" for exits, and "+Tag" for enters when keepOrder
  bool keepOrder = false;
  void OnTriggerExit2D(Collider2D* other) override {
    exits.push_back("-" + other->gameObject()->tag);
  }
  void OnCollisionExit2D(const Collision2D& c) override {
    exits.push_back("-" + c.gameObject->tag);
  }
};

static GameObject* Ball(Scene& s, Vector2 at, const std::string& tag = "Player") {
  GameObject* o = s.CreateObject("Ball");
  o->tag = tag;
  o->transform().SetPosition({at.x, at.y, 0});
  // Left at its defaults, with which the ball falls; tests that need another body type or no
  // gravity change it during the load.
  o->AddComponent<Rigidbody2D>();
  o->AddComponent<CircleCollider2D>()->radius = 0.5f;
  o->AddComponent<ContactLog>();
  return o;
}

// A static box: a collider without a body of its own.
static GameObject* Box(Scene& s, const std::string& name, Vector2 at, Vector2 size, bool trigger) {
  GameObject* o = s.CreateObject(name);
  // The tag equals the name, so a log entry "Ground" identifies the box itself.
  o->tag = name;
  o->transform().SetPosition({at.x, at.y, 0});
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = size;
  box->isTrigger = trigger;
  o->AddComponent<ContactLog>();
  return o;
}

// The object must exist and carry a ContactLog, as both results are dereferenced unchecked. The
// reference is good only while that object lives.
static ContactLog& LogOf(Scene& s, const char* name) {
  return *s.Find(name)->GetComponent<ContactLog>();
}

class Physics2DTest : public EngineFixture {};

TEST_F(Physics2DTest, DynamicBodyFallsUnderGravityOnSceneTimeAndMovesItsObject) {
  Scene& s = Load([](Scene& sc) { Ball(sc, {2, 10}); });
  GameObject* ball = s.Find("Ball");
  ASSERT_NE(s.FindSystem<Physics2DWorld>(), nullptr) << "made when the first body woke";
  EXPECT_EQ(ball->transform().position().y, 10.0f) << "no step before the first frame";

  Seconds(1.0);
  // Steps have a fixed length of 0.02 s, so one second gives 50 of them however many frames it
  // takes.
  EXPECT_EQ(s.FindSystem<Physics2DWorld>()->stepCount(), 50);
  // Semi-implicit Euler over 50 steps of 0.02 s: 10 - 9.81 * 0.02^2 * (1 + ... + 50).
  EXPECT_NEAR(ball->transform().position().y, 10 - 9.81f * 0.0004f * 1275, 1e-3);
  EXPECT_FLOAT_EQ(ball->transform().position().x, 2);
  auto* rb = ball->GetComponent<Rigidbody2D>();
  // 50 steps each add 9.81 * 0.02 to the downward speed, which makes 9.81.
  EXPECT_NEAR(rb->velocity.y, -9.81f, 1e-3);
  EXPECT_EQ(rb->position(), Vector2(ball->transform().position()));
}

TEST_F(Physics2DTest, SettingTheObjectsPlacementMovesItsBody) {
  Scene& s = Load([](Scene& sc) {
    GameObject* ball = Ball(sc, {0, 0});
    // Without gravity, only the code below moves the ball.
    ball->GetComponent<Rigidbody2D>()->gravityScale = 0;
  });
  GameObject* ball = s.Find("Ball");
  auto* rb = ball->GetComponent<Rigidbody2D>();
  Frames(3);
  ball->transform().SetPosition({3, 4, 1});
  ball->transform().SetEulerAngles({0, 0, 90});
  // One frame carries the new placement over to the body.
  Frames(1);
  EXPECT_NEAR(rb->position().x, 3, 1e-5);
  EXPECT_NEAR(rb->position().y, 4, 1e-5);
  EXPECT_NEAR(rb->rotation(), 90, 1e-3);
  EXPECT_NEAR(ball->transform().position().x, 3, 1e-5) << "the body does not pull it back";
  EXPECT_FLOAT_EQ(ball->transform().position().z, 1) << "z is the object's own";

  // A velocity set by code is kept and moves the object.
  rb->velocity = {1, 0};
  Seconds(1.0);
  // From x = 3 at a speed of 1 for one second.
  EXPECT_NEAR(ball->transform().position().x, 4, 1e-3);
}

TEST_F(Physics2DTest, StaticColliderFollowsItsObject) {
  Scene& s = Load([](Scene& sc) {
    Ball(sc, {0, 2});
    // Starts far to the side, so the ball can land on it only if the collider follows the move
    // below.
    Box(sc, "Ground", {50, 0}, {4, 1}, false);
  });
  s.Find("Ground")->transform().SetPosition({0, 0, 0});
  Seconds(1.5);
  EXPECT_EQ(LogOf(s, "Ball").collisions, std::vector<std::string>{"Ground"});
  EXPECT_NEAR(s.Find("Ball")->transform().position().y, 1.0f, 0.05f) << "rests on the box";
}

TEST_F(Physics2DTest, SwitchingKinematicToDynamicMakesItFall) {
  Scene& s = Load([](Scene& sc) {
    Ball(sc, {0, 0})->GetComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  });
  GameObject* ball = s.Find("Ball");
  // Gravity does not act on a kinematic body, so the height stays exactly 0.
  Seconds(0.5);
  EXPECT_EQ(ball->transform().position().y, 0.0f);
  ball->GetComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Dynamic;
  Seconds(0.5);
  // 25 steps of free fall cover 9.81 * 0.0004 * 325, about 1.27.
  EXPECT_LT(ball->transform().position().y, -1.0f);
}

TEST_F(Physics2DTest, TriggerEnterIsReportedOnceWithTheOthersTag) {
  Scene& s = Load([](Scene& sc) {
    Ball(sc, {0, 3});
    Box(sc, "Pipe", {0, 0}, {2, 1}, true);
  });
  Seconds(2.0);
  EXPECT_LT(s.Find("Ball")->transform().position().y, -5.0f) << "fell through the trigger";
  // The ball overlaps the pipe for several steps, from y = 1 down to -1, but only the first one is
  // an enter.
  EXPECT_EQ(LogOf(s, "Ball").triggers, std::vector<std::string>{"Pipe"});
  EXPECT_EQ(LogOf(s, "Pipe").triggers, std::vector<std::string>{"Player"});
  EXPECT_TRUE(LogOf(s, "Ball").collisions.empty());
}

TEST_F(Physics2DTest, CollisionEnterBetweenTwoSolidBodies) {
  Scene& s = Load([](Scene& sc) {
    Ball(sc, {0, 3});
    GameObject* ground = Box(sc, "Ground", {0, 0}, {4, 1}, false);
    // Gives the box a body of its own for `rigidbody` to report; being kinematic, it is not pushed
    // away.
    ground->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  });
  Seconds(2.0);
  const ContactLog& ball = LogOf(s, "Ball");
  const ContactLog& ground = LogOf(s, "Ground");
  ASSERT_EQ(ball.collisions, std::vector<std::string>{"Ground"});
  ASSERT_EQ(ground.collisions, std::vector<std::string>{"Player"});
  EXPECT_EQ(ball.last.gameObject, s.Find("Ground"));
  EXPECT_EQ(ball.last.rigidbody, s.Find("Ground")->GetComponent<Rigidbody2D>());
  // Seen from the ball, `rigidbody` belongs to the object it met and `otherRigidbody` is the
  // ball's own.
  EXPECT_EQ(ball.last.otherRigidbody, s.Find("Ball")->GetComponent<Rigidbody2D>());
  // The other's velocity minus one's own: the ball falls 2 units and hits at about -6.3, so 0 -
  // (-6.3) is positive. The ground sees the opposite sign.
  EXPECT_GT(ball.last.relativeVelocity.y, 5.0f) << "the ground came at the ball from below";
  EXPECT_LT(ground.last.relativeVelocity.y, -5.0f);
  EXPECT_NEAR(s.Find("Ball")->transform().position().y, 1.0f, 0.05f);
}

TEST_F(Physics2DTest, SwitchingIsTriggerAtRunTime) {
  Scene& s = Load([](Scene& sc) {
    Ball(sc, {0, 2});
    Box(sc, "Ground", {0, 0}, {4, 1}, false);
  });
  Seconds(1.5);
  ASSERT_EQ(LogOf(s, "Ball").collisions.size(), 1u);
  // Switched while the ball rests on it. The standing contact must turn into a trigger enter,
  // without a second collision enter.
  s.Find("Ground")->GetComponent<BoxCollider2D>()->isTrigger = true;
  Seconds(1.0);
  EXPECT_LT(s.Find("Ball")->transform().position().y, -1.0f) << "falls through";
  EXPECT_EQ(LogOf(s, "Ball").triggers, std::vector<std::string>{"Ground"});
  EXPECT_EQ(LogOf(s, "Ball").collisions.size(), 1u);
}

TEST_F(Physics2DTest, AnInactiveObjectsBodyDoesNotCollide) {
  Scene& s = Load([](Scene& sc) {
    Ball(sc, {0, 2});
    Box(sc, "Ground", {0, 0}, {4, 1}, false)->SetActive(false);
    GameObject* shelf = Box(sc, "Shelf", {0, -30}, {4, 1}, false);
    shelf->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Static;
  });
  Seconds(1.5);
  // The ball is near y = -9 now, still well above the shelf, so the shelf can be hidden before the
  // two meet.
  EXPECT_LT(s.Find("Ball")->transform().position().y, -2.0f);
  EXPECT_TRUE(LogOf(s, "Ball").collisions.empty());

  // Hidden once it has been live: its body is switched off too.
  GameObject* shelf = s.Find("Shelf");
  shelf->SetActive(false);
  // The body is switched off at once, without waiting for a frame.
  EXPECT_FALSE(shelf->GetComponent<Rigidbody2D>()->body()->IsEnabled());
  Seconds(1.5);
  // Beyond the shelf at -30, so the ball passed through the place where it was.
  EXPECT_LT(s.Find("Ball")->transform().position().y, -32.0f);
  EXPECT_TRUE(LogOf(s, "Ball").collisions.empty());
  shelf->SetActive(true);
  EXPECT_TRUE(shelf->GetComponent<Rigidbody2D>()->body()->IsEnabled());
}

TEST_F(Physics2DTest, NoCallbackReachesAnObjectDestroyedByAnEarlierOne) {
  Scene& s = Load([](Scene& sc) {
    Ball(sc, {0, 3})->GetComponent<ContactLog>()->destroyOthers = true;
    Box(sc, "Coin", {0, 0}, {2, 1}, true);
  });
  // The ball touches the coin at y = 1 after about 0.64 s, so the enter and the destruction both
  // fall within this second.
  Seconds(1.0);
  EXPECT_EQ(LogOf(s, "Ball").triggers, std::vector<std::string>{"Coin"});
  EXPECT_EQ(s.Find("Coin"), nullptr) << "freed at the end of the frame";
  Seconds(1.0);
  EXPECT_EQ(LogOf(s, "Ball").triggers.size(), 1u);
}

TEST_F(Physics2DTest, ScaleOfTheObjectScalesTheShape) {
  Scene& s = Load([](Scene& sc) {
    Ball(sc, {0, 3});
    // A 1 by 1 box scaled to 4 by 2 has its top at y = 1, so the ball rests at 1 + 0.5.
    Box(sc, "Ground", {0, 0}, {1, 1}, false)->transform().SetLocalScale({4, 2, 1});
  });
  Seconds(2.0);
  EXPECT_NEAR(s.Find("Ball")->transform().position().y, 1.5f, 0.05f) << "box 2 high";
  // The top rises to y = 2, which leaves the resting ball inside the box until the solver pushes
  // it out.
  s.Find("Ground")->transform().SetLocalScale({4, 4, 1});
  Seconds(1.0);
  EXPECT_GT(s.Find("Ball")->transform().position().y, 1.5f) << "pushed up by the taller box";
}

TEST_F(Physics2DTest, ColliderOnAChildRidesOnTheParentsBody) {
  Scene& s = Load([](Scene& sc) {
    GameObject* cart = sc.CreateObject("Cart");
    cart->transform().SetPosition({0, 3, 0});
    // The cart has a body but no collider; its only shape is the child's.
    cart->AddComponent<Rigidbody2D>();
    GameObject* wheel = sc.CreateObject("Wheel", cart);
    wheel->transform().SetLocalPosition({0, -1, 0});
    wheel->AddComponent<CircleCollider2D>()->radius = 0.5f;
    wheel->AddComponent<ContactLog>();
    cart->AddComponent<ContactLog>();
    Box(sc, "Ground", {0, 0}, {4, 1}, false);
  });
  Seconds(2.0);
  auto* cart = s.Find("Cart");
  EXPECT_EQ(s.Find("Wheel")->GetComponent<CircleCollider2D>()->attachedRigidbody(),
            cart->GetComponent<Rigidbody2D>());
  // The wheel's centre rests at y = 1 and the cart sits 1 above it.
  EXPECT_NEAR(cart->transform().position().y, 2.0f, 0.05f) << "the wheel under it rests on the box";
  EXPECT_EQ(LogOf(s, "Wheel").collisions, std::vector<std::string>{"Ground"});
  // One contact is reported to both the collider's object and the object that owns the body.
  EXPECT_EQ(LogOf(s, "Cart").collisions, std::vector<std::string>{"Ground"});
}

TEST_F(Physics2DTest, ReflectListsTheFieldsByName) {
  Rigidbody2D rb;
  BoxCollider2D box;
  std::vector<std::string> names;
  for (const FieldRef& f : ListFields(rb)) names.emplace_back(f.name);
  // Names and their order are compared exactly, so renaming, adding or moving a reflected field
  // fails here.
  EXPECT_EQ(names, (std::vector<std::string>{"bodyType", "velocity", "angularVelocity",
                                             "gravityScale", "simulated", "mass", "drag",
                                             "angularDrag", "freezeRotation"}));
  names.clear();
  for (const FieldRef& f : ListFields(box)) names.emplace_back(f.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"isTrigger", "offset", "friction", "bounciness", "size"}));
}

TEST_F(Physics2DTest, InstantiatedCopiesGetTheirOwnBodiesAndDestroyedOnesLetGo) {
  Scene& s = Load([](Scene& sc) { Box(sc, "Ground", {0, 0}, {40, 1}, false); });
  GameObject* tmpl = s.CreateTemplate("Crate");
  tmpl->tag = "Crate";
  tmpl->AddComponent<Rigidbody2D>()->mass = 3;
  tmpl->AddComponent<BoxCollider2D>();
  tmpl->AddComponent<ContactLog>();
  // The copies are 10 apart and both above the ground, which reaches from -20 to 20, so they land
  // without touching each other.
  GameObject* a = s.Instantiate(*tmpl, Vector3(-5, 2, 0), QuaternionIdentity(), nullptr);
  GameObject* b = s.Instantiate(*tmpl, Vector3(5, 2, 0), QuaternionIdentity(), nullptr);
  Seconds(1.5);
  EXPECT_NEAR(a->transform().position().y, 1.0f, 0.05f);
  EXPECT_NEAR(b->transform().position().x, 5.0f, 1e-3);
  // Read from the Box2D body, to show that the template's mass reached the simulation and not just
  // the component.
  EXPECT_FLOAT_EQ(a->GetComponent<Rigidbody2D>()->body()->GetMass(), 3);
  EXPECT_EQ(LogOf(s, "Ground").collisions, (std::vector<std::string>{"Crate", "Crate"}));
  s.Destroy(a);
  Frames(1);
  // The ground counts as well: a collider without a Rigidbody2D still has a body in the world.
  EXPECT_EQ(s.FindSystem<Physics2DWorld>()->world().GetBodyCount(), 2) << "ground and b";
}

TEST_F(Physics2DTest, AnImpulseRightAfterSwitchingToDynamicIsKept) {
  Scene& s = Load([](Scene& sc) {
    Ball(sc, {0, 0})->GetComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  });
  // Lets the body exist as kinematic before the switch.
  Frames(2);
  auto* rb = s.Find("Ball")->GetComponent<Rigidbody2D>();
  rb->bodyType = RigidbodyType2D::Dynamic;
  // No frame has passed since the switch. Box2D ignores impulses on bodies that are not dynamic,
  // so the new type has to be applied before the impulse.
  rb->AddForce({0, 5}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->velocity.y, 5, 1e-4) << "mass 1";
  Seconds(0.2);
  // 5 * 0.2 upwards less about 0.22 of fall gives roughly 0.78.
  EXPECT_GT(s.Find("Ball")->transform().position().y, 0.5f);
}

// The dodging game's rule: a token moved by code that must meet static and kinematic obstacles is
// a dynamic trigger with no gravity.
TEST_F(Physics2DTest, DynamicTriggerWithoutGravityEntersAndLeavesStaticAndKinematicColliders) {
  Scene& s = Load([](Scene& sc) {
    // Only the tag is "Token"; the object is still named "Ball" and is looked up by that name.
    GameObject* token = Ball(sc, {-3, 0}, "Token");
    token->GetComponent<Rigidbody2D>()->gravityScale = 0;
    token->GetComponent<CircleCollider2D>()->isTrigger = true;
    token->GetComponent<ContactLog>()->keepOrder = true;
    Box(sc, "Wall", {0, 0}, {1, 1}, false);
    GameObject* moving = Box(sc, "Obstacle", {3, 0}, {1, 1}, false);
    moving->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  });
  GameObject* token = s.Find("Ball");
  // Small moves, so no obstacle is jumped over: the token overlaps the wall between x = -1 and 1
  // and the obstacle between 2 and 4.
  for (float x = -3; x <= 6; x += 0.25f) {
    token->transform().SetPosition({x, 0, 0});
    // Two frames last about 0.033 s, longer than one physics step, so each position is simulated.
    Frames(2);
  }
  EXPECT_EQ(LogOf(s, "Ball").exits,
            (std::vector<std::string>{"+Wall", "-Wall", "+Obstacle", "-Obstacle"}));
  // keepOrder is off for the wall, so its list holds exits alone.
  EXPECT_EQ(LogOf(s, "Wall").exits, std::vector<std::string>{"-Token"});
}

TEST_F(Physics2DTest, CollisionExitWhenABodyLeavesTheFloor) {
  Scene& s = Load([](Scene& sc) {
    // At y = 1 the ball already touches the floor, whose top is at 0.5.
    Ball(sc, {0, 1})->GetComponent<ContactLog>()->keepOrder = true;
    Box(sc, "Floor", {0, 0}, {10, 1}, false);
  });
  Seconds(0.5);
  EXPECT_EQ(LogOf(s, "Ball").exits, std::vector<std::string>{"+Floor"});
  s.Find("Ball")->transform().SetPosition({0, 5, 0});
  // Moving the ball away ends the contact without any callback from the code that moved it; the
  // following steps have to notice and report the exit to both sides.
  Frames(2);
  EXPECT_EQ(LogOf(s, "Ball").exits, (std::vector<std::string>{"+Floor", "-Floor"}));
  EXPECT_EQ(LogOf(s, "Floor").exits, std::vector<std::string>{"-Player"});
}
