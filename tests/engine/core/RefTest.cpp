/*
 * Checks what a Ref reads as once its target is destroyed: null, yet told apart from a Ref that
 * was not set, and an exception when it is reached through. The table cases wire a Holder to scene
 * objects, destroy one, run two frames and compare the Holder's printed fields and the log. The
 * last two tests use a Ref on its own, with objects that belong to no scene.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "support/EngineFixture.h"

class Pointee : public ComponentOf<Pointee> {
 public:
  int hits = 0;
};

// Holds one of each kind of reference; reaching through `object` in Update when asked.
class Holder : public ComponentOf<Holder> {
 public:
  Ref<GameObject> object;
  Ref<Pointee> pointee;
  std::vector<Ref<GameObject>> list;
  bool reach = false;
  int updates = 0;
  // The order here is the order in which Printed lists the fields, so the expected strings depend
  // on it.
  void Reflect(FieldVisitor& v) override {
    v("object", object);
    v("pointee", pointee);
    v("list", list);
  }
  void Update() override {
    // Counted before the reach, so a frame whose Update throws still adds one and the test can see
    // that the holder keeps being called.
    ++updates;
    if (reach) object->name += "!";
  }
};

// The fields as the driver prints them.
static std::string Printed(Holder& holder) {
  std::string out;
  for (const FieldRef& f : ListFields(holder)) {
    out += f.name;
    out += '=';
    f.ops->writeJson(f.member, out);
    // Follows the last field too, which is why the expected strings end in a space.
    out += ' ';
  }
  return out;
}

struct RefCase {
  const char* name;
  // Wires the holder (on "Holder") to objects of the scene; returns what to destroy.
  std::function<GameObject*(Scene&, Holder&)> wire;
  // Runs after the destruction took effect; returns the holder whose fields are printed.
  std::function<Holder*(Scene&, Holder&)> after;
  const char* printed;
  const char* logged;  // a fragment of the log, or "" for no error line
};

void PrintTo(const RefCase& c, std::ostream* os) {
  *os << c.name;
}

class RefTest : public EngineFixture, public ::testing::WithParamInterface<RefCase> {};

// The after step for cases that need nothing more than the destruction itself.
static Holder* Same(Scene&, Holder& h) {
  return &h;
}

static const RefCase kRefCases[] = {
    {"FieldToDestroyedObjectReadsNull",
     [](Scene& s, Holder& h) { return (h.object = s.CreateObject("Target")).get(); }, Same,
     "object=null pointee=null list=[] ", ""},
    {"FieldToComponentOfDestroyedObjectReadsNull",
     [](Scene& s, Holder& h) {
       // The component dies with its object, so the object is what gets destroyed and the Ref to
       // the component has to notice.
       h.pointee = s.CreateObject("Target")->AddComponent<Pointee>();
       return h.pointee->gameObject();
     },
     Same, "object=null pointee=null list=[] ", ""},
    {"ListKeepsLiveElementsAndReadsDestroyedOnesNull",
     [](Scene& s, Holder& h) {
       GameObject* gone = s.CreateObject("Gone");
       // The destroyed middle element stays in the list as null, so the list keeps its length and
       // the positions of the others.
       h.list = {s.CreateObject("Kept"), gone, s.CreateObject("Kept2")};
       return gone;
     },
     Same, "object=null pointee=null list=[\"Kept\",null,\"Kept2\"] ", ""},
    {"ReusedCellDoesNotRevive",
     [](Scene& s, Holder& h) { return (h.object = s.CreateObject("Target")).get(); },
     [](Scene& s, Holder& h) {
       // New objects take freed cells; the old generation must not match them.
       for (int i = 0; i < 2000; ++i) s.CreateObject("New");
       return &h;
     },
     "object=null pointee=null list=[] ", ""},
    {"ReachingThroughMissingReferenceIsLoggedAndTheGameGoesOn",
     [](Scene& s, Holder& h) {
       h.reach = true;
       return (h.object = s.CreateObject("Target")).get();
     },
     Same, "object=null pointee=null list=[] ",
     "Holder.Update on \"Holder\": the GameObject it refers to was destroyed"},
    {"ConfiguredListenerOfDestroyedTargetIsSkippedWithALogLine",
     [](Scene& s, Holder& h) {
       auto* button = s.CreateObject("Button")->AddComponent<Button>();
       Pointee* target = s.CreateObject("Target")->AddComponent<Pointee>();
       button->onClick.AddPersistentListener(target, [](Pointee& m) { ++m.hits; });
       // Keeps the button within reach of the after step, which taps it once the listener's target
       // is gone.
       h.object = button->gameObject();
       return target->gameObject();
     },
     [](Scene&, Holder& h) {
       h.object->GetComponent<Button>()->Tap();
       return &h;
     },
     "object=\"Button\" pointee=null list=[] ",
     "Button.onClick on \"Button\": skipped 1 listener(s) whose target was destroyed"},
    {"InstantiateKeepsAMissingReferenceMissingAndRemapsTheRest",
     [](Scene& s, Holder& h) {
       h.object = s.CreateObject("Outside");
       // A reference to the holder's own object, which Instantiate must turn into one to the
       // copy's object.
       h.list = {h.gameObject()};
       return h.object.get();
     },
     [](Scene& s, Holder& h) {
       Holder* copy = s.Instantiate(*h.gameObject())->GetComponent<Holder>();
       // Printing shows null for both an unset and a missing reference, so this asks for the
       // difference directly.
       EXPECT_TRUE(copy->object.missing());
       EXPECT_EQ(copy->list[0].get(), copy->gameObject());
       return copy;
     },
     "object=null pointee=null list=[\"Holder\"] ", ""},
};

TEST_P(RefTest, Case) {
  const RefCase& c = GetParam();
  GameObject* target = nullptr;
  Holder* holder = nullptr;
  Scene& s = Load([&](Scene& sc) {
    holder = sc.CreateObject("Holder")->AddComponent<Holder>();
    target = c.wire(sc, *holder);
  });
  Frames(1);
  const int updatesBefore = holder->updates;
  s.Destroy(target);
  // The destruction takes effect as the first frame ends, so the second is the first to run
  // entirely without the target.
  Frames(2);
  Holder* shown = c.after(s, *holder);
  EXPECT_EQ(Printed(*shown), c.printed);
  EXPECT_EQ(holder->updates, updatesBefore + 2) << "the holder keeps updating";
  // An empty fragment means the log must not mention a destroyed target at all.
  if (*c.logged) {
    EXPECT_TRUE(log.Contains(c.logged)) << ::testing::PrintToString(log.lines());
  } else {
    EXPECT_FALSE(log.Contains("destroyed")) << ::testing::PrintToString(log.lines());
  }
}

INSTANTIATE_TEST_SUITE_P(References, RefTest, ::testing::ValuesIn(kRefCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Ref, UnsetAndDestroyedReadDifferently) {
  Ref<GameObject> unset;
  EXPECT_FALSE(unset.missing());
  // An unset Ref throws the same exception type as a destroyed one; missing() is what separates
  // the two.
  EXPECT_THROW((void)unset->name, MissingReferenceError);
  Ref<GameObject> gone;
  {
    // Lives on the stack, so leaving the block destroys it at once, with no frame to wait for.
    GameObject o("Temporary", nullptr);
    gone = &o;
    EXPECT_EQ(gone->name, "Temporary");
  }
  EXPECT_TRUE(gone.missing());
  EXPECT_EQ(gone.get(), nullptr);
  try {
    (void)gone->name;
    FAIL() << "reaching through a missing reference throws";
  } catch (const MissingReferenceError& e) {
    EXPECT_STREQ(e.what(), "the GameObject it refers to was destroyed");
  }
}

TEST(Ref, WideningKeepsTheState) {
  Ref<Pointee> unset;
  Ref<Pointee> live;
  Ref<Pointee> gone;
  GameObject holder("Holder", nullptr);
  live = holder.AddComponent<Pointee>();
  {
    GameObject o("Temporary", nullptr);
    gone = o.AddComponent<Pointee>();
  }
  const Ref<Component> wideUnset = unset;
  const Ref<Component> wideLive = live;
  // The target no longer exists here, so the conversion has to carry over the missing state
  // itself; going through get() would give a null that looks unset.
  const Ref<Component> wideGone = gone;
  EXPECT_FALSE(wideUnset.missing());
  EXPECT_EQ(wideLive.get(), live.get());
  EXPECT_TRUE(wideGone.missing());
  try {
    (void)Required(wideGone, "price tag");
    FAIL() << "a destroyed target is required";
  } catch (const MissingReferenceError& e) {
    // The message uses the name passed to Required instead of the type's name.
    EXPECT_STREQ(e.what(), "the price tag was destroyed");
  }
}
