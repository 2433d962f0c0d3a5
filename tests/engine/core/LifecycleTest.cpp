#include <string>
#include <vector>

#include "support/EngineFixture.h"

static std::vector<std::string> calls;

class Recorder : public ComponentOf<Recorder> {
 public:
  std::string label;
  void Awake() override { calls.push_back(label + ".Awake"); }
  void OnEnable() override { calls.push_back(label + ".OnEnable"); }
  void Start() override { calls.push_back(label + ".Start"); }
  void Update() override { ++updates; }
  void OnDisable() override { calls.push_back(label + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
  void Reflect(FieldVisitor& v) override { v("label", label); }
  int updates = 0;
};

static Recorder* AddRecorder(GameObject* o, std::string label) {
  auto* r = o->AddComponent<Recorder>();
  r->label = std::move(label);
  return r;
}

class LifecycleTest : public EngineFixture {
 protected:
  void SetUp() override { calls.clear(); }
};

TEST_F(LifecycleTest, SetUpOfEveryComponentBeforeAnyStartInAddedOrder) {
  Load([](Scene& s) {
    GameObject* a = s.CreateObject("A");
    AddRecorder(a, "a1");
    AddRecorder(a, "a2");
    AddRecorder(s.CreateObject("B", a), "b");
    GameObject* hidden = s.CreateObject("Hidden");
    hidden->SetActive(false);
    AddRecorder(hidden, "h");
  });
  EXPECT_EQ(calls, (std::vector<std::string>{"a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable",
                                             "b.Awake", "b.OnEnable", "a1.Start", "a2.Start",
                                             "b.Start"}));
}

TEST_F(LifecycleTest, LateActivationSetsUpAtOnceAndStartsBeforeNextUpdate) {
  Scene& s = Load([](Scene& sc) {
    GameObject* o = sc.CreateObject("Late");
    o->SetActive(false);
    AddRecorder(o, "late");
  });
  EXPECT_TRUE(calls.empty());
  GameObject* o = s.Find("Late");
  EXPECT_EQ(o, nullptr) << "inactive objects are not found";
  o = s.rootObjects()[0];
  o->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  Frames(1);
  EXPECT_EQ(calls.back(), "late.Start");
  EXPECT_EQ(o->GetComponent<Recorder>()->updates, 1);
  o->SetActive(false);
  EXPECT_EQ(calls.back(), "late.OnDisable");
  Frames(1);
  EXPECT_EQ(o->GetComponent<Recorder>()->updates, 1);
}

// Switched on by another component's Update: started when that frame ends, before it is drawn,
// and updated from the next frame on.
class Shower : public ComponentOf<Shower> {
 public:
  GameObject* target = nullptr;
  void Update() override {
    if (target && !target->activeSelf()) target->SetActive(true);
  }
  void Reflect(FieldVisitor&) override {}
};

TEST_F(LifecycleTest, ObjectShownDuringAFrameStartsBeforeTheFrameEnds) {
  Scene& s = Load([](Scene& sc) {
    GameObject* panel = sc.CreateObject("Panel");
    panel->SetActive(false);
    AddRecorder(panel, "panel");
    sc.CreateObject("Shower")->AddComponent<Shower>()->target = panel;
  });
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"panel.Awake", "panel.OnEnable", "panel.Start"}));
  Recorder* panel = s.Find("Panel")->GetComponent<Recorder>();
  EXPECT_EQ(panel->updates, 0);
  Frames(1);
  EXPECT_EQ(panel->updates, 1);
}

TEST_F(LifecycleTest, DestroyedChildStaysCountedUntilTheFrameEnds) {
  Scene& s = Load([](Scene& sc) {
    GameObject* parent = sc.CreateObject("Parent");
    AddRecorder(sc.CreateObject("C0", parent), "c0");
    sc.CreateObject("C1", parent);
  });
  GameObject* parent = s.Find("Parent");
  s.Destroy(parent->transform().GetChild(0)->gameObject());
  EXPECT_EQ(parent->transform().childCount(), 2);
  EXPECT_TRUE(parent->transform().GetChild(0)->gameObject()->destroyPending());
  Frames(1);
  EXPECT_EQ(parent->transform().childCount(), 1);
  EXPECT_EQ(parent->transform().GetChild(0)->gameObject()->name, "C1");
  EXPECT_EQ(calls.back(), "c0.OnDestroy");
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForSceneTime) {
  Scene& s = Load([](Scene& sc) { sc.CreateObject("Soon"); });
  s.Destroy(s.Find("Soon"), 0.5);
  Seconds(0.45);
  EXPECT_NE(s.Find("Soon"), nullptr);
  Seconds(0.1);
  EXPECT_EQ(s.Find("Soon"), nullptr);
}

TEST_F(LifecycleTest, ExceptionInACallIsLoggedAndTheGameGoesOn) {
  struct Thrower : ComponentOf<Thrower> {
    void Start() override { throw std::runtime_error("missing file"); }
  };
  Load([](Scene& sc) {
    sc.CreateObject("T")->AddComponent<Thrower>();
    AddRecorder(sc.CreateObject("After"), "after");
  });
  EXPECT_TRUE(log.Contains("Thrower.Start on \"T\": missing file"));
  EXPECT_EQ(calls.back(), "after.Start");
}

TEST_F(LifecycleTest, SceneLoadHappensAtTheEndOfTheFrame) {
  Load([](Scene& sc) { AddRecorder(sc.CreateObject("Old"), "old"); }, "First");
  engine->RegisterScene("Second", [](Scene& sc) { AddRecorder(sc.CreateObject("New"), "new"); });
  calls.clear();
  EXPECT_TRUE(engine->LoadScene("Second"));
  EXPECT_EQ(engine->scene()->name(), "First");
  Frames(1);
  EXPECT_EQ(engine->scene()->name(), "Second");
  EXPECT_EQ(calls, (std::vector<std::string>{"old.OnDisable", "old.OnDestroy", "new.Awake",
                                             "new.OnEnable", "new.Start"}));
  EXPECT_FALSE(engine->LoadScene("Nowhere"));
}

// Only components whose class has an Update or a FixedUpdate are called each frame; one that has
// it from a base class counts, and the order of enabling holds among the rest.
class TicksOnBase : public ComponentOf<TicksOnBase> {
 public:
  void Update() override { calls.push_back("base.Update"); }
  void FixedUpdate() override { calls.push_back("base.FixedUpdate"); }
};
class TicksThroughBase : public ComponentOf<TicksThroughBase, TicksOnBase> {};
class Still : public ComponentOf<Still> {};

TEST_F(LifecycleTest, UpdateInheritedFromABaseIsCalledInEnablingOrder) {
  Recorder* first = nullptr;
  Recorder* last = nullptr;
  Load([&](Scene& s) {
    GameObject* o = s.CreateObject("O");
    first = AddRecorder(o, "first");
    o->AddComponent<Still>();
    o->AddComponent<TicksThroughBase>();
    last = AddRecorder(o, "last");
  });
  calls.clear();
  // Two frames: 1/30 s holds one fixed step of 0.02 s.
  Frames(2);
  EXPECT_EQ(first->updates, 2);
  EXPECT_EQ(last->updates, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"base.Update", "base.FixedUpdate", "base.Update"}));
}
