/*
 * Checks how many enter and exit calls a trigger zone and a pickup inside it each get when one of
 * them is moved, scaled, hidden, disabled or destroyed. A case holds an action and the tallies
 * expected on both sides. The test builds the scene, waits for the first contact, runs the action
 * and compares the tallies some frames later.
 */
#include <cmath>
#include <functional>
#include <string>

#include "engine/physics2d/Physics2D.h"
#include "support/EngineFixture.h"

// Counts the enters and exits of one side, in counters that outlive it.
struct Tally {
  int enters = 0;
  int exits = 0;
  friend bool operator==(const Tally&, const Tally&) = default;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print a tally in
// failure messages.
void PrintTo(const Tally& t, std::ostream* os) {
  *os << t.enters << " enters, " << t.exits << " exits";
}

class Occupancy : public ComponentOf<Occupancy> {
 public:
  // Must point to a live Tally before the first contact, since both callbacks write through it.
  Tally* tally = nullptr;
  void OnTriggerEnter2D(Collider2D*) override { ++tally->enters; }
  void OnTriggerExit2D(Collider2D* other) override {
    (void)other->gameObject()->name;  // the other side is still there to be named
    ++tally->exits;
  }
};

struct ContactCase {
  const char* name;
  bool colliderOnChild;  // the pickup's collider sits on a child of its body's object
  // Runs once both sides touch; the counts are read a few frames later.
  std::function<void(Scene&, GameObject& zone, GameObject& pickup)> act;
  // Expected totals since the load, the first contact included: {1, 0} means that nothing followed
  // it, {2, 1} that an exit and a new enter did.
  Tally zone;
  Tally pickup;
};

void PrintTo(const ContactCase& c, std::ostream* os) {
  *os << c.name;
}

class ContactRuleTest : public EngineFixture, public ::testing::WithParamInterface<ContactCase> {};

// A trigger zone and a pickup resting inside it: a body without gravity, with a solid circle.
TEST_P(ContactRuleTest, EveryEnterIsMatchedByOneExit) {
  const ContactCase& c = GetParam();
  Tally zoneTally, pickupTally;
  GameObject* zone = nullptr;
  GameObject* pickup = nullptr;
  Load([&](Scene& s) {
    zone = s.CreateObject("Zone");
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->size = {4, 4};
    box->isTrigger = true;
    zone->AddComponent<Occupancy>()->tally = &zoneTally;
    pickup = s.CreateObject("Pickup");
    pickup->AddComponent<Rigidbody2D>()->gravityScale = 0;
    // The body stays on the pickup either way; the collider and the Occupancy that counts for it
    // go together onto the child or the pickup.
    GameObject* shape = c.colliderOnChild ? s.CreateObject("Part", pickup) : pickup;
    shape->AddComponent<CircleCollider2D>()->radius = 0.5f;
    shape->AddComponent<Occupancy>()->tally = &pickupTally;
  });
  Frames(3);
  // Without a first contact the tallies after the action would prove nothing, so the test stops
  // here.
  ASSERT_EQ(zoneTally, (Tally{1, 0}));
  c.act(*engine->scene(), *zone, *pickup);
  // These frames give an exit time to arrive, and would also show an extra enter or exit that came
  // late.
  Frames(5);
  EXPECT_EQ(zoneTally, c.zone);
  EXPECT_EQ(pickupTally, c.pickup);
}

static void Hide(GameObject& o) {
  o.SetActive(false);
}

// Each entry ends with the zone's tally and then the pickup's. A destroyed side gets no exit of
// its own while the other side does: {1, 1}, {1, 0} for the pickup and the reverse for the zone.
// Hiding or disabling gives an exit to both.
static const ContactCase kContactCases[] = {
    {"PulsingScaleGoesOnTouching",
     false,
     [](Scene& s, GameObject&, GameObject& pickup) {
       for (int i = 0; i < 30; ++i) {
         // k stays between 0.8 and 1.2, so the radius of 0.5 stays between 0.4 and 0.6, well
         // inside the 4 by 4 zone. The contact never really ends, and a change of size must not
         // count as leaving.
         const float k = 1 + 0.2f * std::sin(static_cast<float>(i));
         pickup.transform().SetLocalScale({k, k, 1});
         s.engine().Frame(1.0 / 60.0);
       }
     },
     {1, 0},
     {1, 0}},
    {"ChildColliderMovedByCodeGoesOnTouching",
     true,
     [](Scene& s, GameObject&, GameObject& pickup) {
       // Needs colliderOnChild to be true; otherwise the pickup has no child here.
       Transform& part = *pickup.transform().GetChild(0);
       for (int i = 0; i < 30; ++i) {
         // The offset climbs from 0 to 0.12 and jumps back, far from the zone's edge at 2, while
         // the body itself is not moved.
         part.SetLocalPosition({0.02f * static_cast<float>(i % 7), 0, 0});
         s.engine().Frame(1.0 / 60.0);
       }
     },
     {1, 0},
     {1, 0}},
    {"ZonePulsingAroundASleepingPickupGoesOnTouching",
     false,
     [](Scene& s, GameObject& zone, GameObject& pickup) {
       // One second of stillness lets the body fall asleep; with an awake pickup the case would
       // not test what it is for.
       for (int i = 0; i < 60; ++i) s.engine().Frame(1.0 / 60.0);
       ASSERT_FALSE(pickup.GetComponent<Rigidbody2D>()->IsAwake()) << "it fell asleep";
       for (int i = 0; i < 30; ++i) {
         const float k = 1 + 0.2f * std::sin(static_cast<float>(i));
         zone.transform().SetLocalScale({k, k, 1});
         s.engine().Frame(1.0 / 60.0);
       }
     },
     {1, 0},
     {1, 0}},
    {"DestroyedPickup",
     false,
     [](Scene& s, GameObject&, GameObject& p) { s.Destroy(&p); },
     {1, 1},
     {1, 0}},
    {"DestroyedParentOfTheCollider",
     true,
     [](Scene& s, GameObject&, GameObject& p) { s.Destroy(&p); },
     {1, 1},
     {1, 0}},
    {"DisabledCollider",
     false,
     [](Scene&, GameObject&, GameObject& p) { p.GetComponent<Collider2D>()->SetEnabled(false); },
     {1, 1},
     {1, 1}},
    {"RemovedCollider",
     false,
     [](Scene&, GameObject&, GameObject& p) { p.RemoveComponent<CircleCollider2D>(); },
     {1, 1},
     {1, 1}},
    {"HiddenPickup", false, [](Scene&, GameObject&, GameObject& p) { Hide(p); }, {1, 1}, {1, 1}},
    {"DisabledBody",
     false,
     [](Scene&, GameObject&, GameObject& p) { p.GetComponent<Rigidbody2D>()->SetEnabled(false); },
     {1, 1},
     {1, 1}},
    {"DestroyedZone",
     false,
     [](Scene& s, GameObject& z, GameObject&) { s.Destroy(&z); },
     {1, 0},
     {1, 1}},
    {"HiddenZone", false, [](Scene&, GameObject& z, GameObject&) { Hide(z); }, {1, 1}, {1, 1}},
    {"HiddenAndShownInOneFrameGoesOnTouching",
     false,
     [](Scene&, GameObject&, GameObject& p) {
       // No frame runs between the two calls, so the contact counts as unbroken.
       p.SetActive(false);
       p.SetActive(true);
     },
     {1, 0},
     {1, 0}},
    {"HiddenForAWhileThenShownEntersAgain",
     false,
     [](Scene& s, GameObject&, GameObject& p) {
       p.SetActive(false);
       // Five hidden frames let both exits be reported, so showing the pickup again makes a second
       // enter.
       for (int i = 0; i < 5; ++i) s.engine().Frame(1.0 / 60.0);
       p.SetActive(true);
     },
     {2, 1},
     {2, 1}},
};

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique,
// which binds the names of the cases.
INSTANTIATE_TEST_SUITE_P(Physics2D, ContactRuleTest, ::testing::ValuesIn(kContactCases),
                         [](const auto& param) { return std::string(param.param.name); });
