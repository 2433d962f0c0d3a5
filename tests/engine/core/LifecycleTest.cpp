/*
 * Checks when components get their set-up, update and tear-down callbacks, and what happens when a
 * callback itself changes the tree, the active flags or the scene. Test components append calls to
 * one shared list, which the tests compare with the order they expect. Load builds a scene and
 * brings it through Start; the tests then advance it frame by frame, and deferred work such as
 * destruction or a scene change shows once a frame has ended. The table-driven cases run a build
 * step, a settling frame, an action and one more frame before comparing.
 */
#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

// Static, so it outlives a single test and has to be emptied before the next one; SetUp does that.
static std::vector<std::string> calls;

class Recorder : public ComponentOf<Recorder> {
 public:
  std::string label;
  void Awake() override { calls.push_back(label + ".Awake"); }
  void OnEnable() override { calls.push_back(label + ".OnEnable"); }
  void Start() override { calls.push_back(label + ".Start"); }
  // Counted rather than recorded, so calls.back() still names the last set-up or tear-down call
  // after a frame has run.
  void Update() override { ++updates; }
  void OnDisable() override { calls.push_back(label + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
  void Reflect(FieldVisitor& v) override { v("label", label); }
  int updates = 0;
};

// Sets the label after AddComponent has returned. That is soon enough while a scene is being
// built, because Awake runs once the build function is done.
static Recorder* AddRecorder(GameObject* o, std::string label) {
  auto* r = o->AddComponent<Recorder>();
  r->label = std::move(label);
  return r;
}

class LifecycleTest : public EngineFixture {
 protected:
  void SetUp() override { calls.clear(); }
};

// Awake and OnEnable run as a pair per component, parent before child, and the Starts follow once
// the whole scene is set up. The component on the hidden object adds nothing to the list.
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
  EXPECT_EQ(calls,
            (std::vector<std::string>{"a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable",
                                      "b.Awake", "b.OnEnable", "a1.Start", "a2.Start", "b.Start"}));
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
  // The root list does include inactive objects, so it is the way to reach this one.
  o = s.rootObjects()[0];
  o->SetActive(true);
  // Both calls have run by the time SetActive returns. Start is left to the next frame, where it
  // comes before that frame's Update.
  EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  Frames(1);
  EXPECT_EQ(calls.back(), "late.Start");
  EXPECT_EQ(o->GetComponent<Recorder>()->updates, 1);
  o->SetActive(false);
  EXPECT_EQ(calls.back(), "late.OnDisable");
  // An inactive object gets no Update, so the count stays at 1.
  Frames(1);
  EXPECT_EQ(o->GetComponent<Recorder>()->updates, 1);
}

// Switched on by another component's Update: started when that frame ends, before it is drawn,
// and updated from the next frame on.
class Shower : public ComponentOf<Shower> {
 public:
  GameObject* target = nullptr;
  void Update() override {
    // The activeSelf test makes this a one-time switch: once the target is on, later frames leave
    // it alone.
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

// Destroy only marks the child, which keeps index 0 and its place in the count of 2 until the
// frame ends. Then C1 moves down to index 0. Code that walks the children right after a Destroy
// has to ask destroyPending to tell the doomed ones apart.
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
  // 0.45 s is short of the 0.5 s delay; the next 0.1 s takes the scene to about 0.55 s, past it.
  Seconds(0.45);
  EXPECT_NE(s.Find("Soon"), nullptr);
  Seconds(0.1);
  EXPECT_EQ(s.Find("Soon"), nullptr);
}

// The exception is caught around the single call: the log line names the class, the callback and
// the object, and the next component in the same round of Starts still gets its own.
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

// LoadScene files a request and reports whether the name is registered, so First is still running
// right after it. At the end of the frame the old scene is torn down before the new one wakes, and
// the new one's Start runs within that same frame.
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
// Declares no callback of its own; the second template argument names the base it inherits both
// from.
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
  // The first frame's 1/60 s is short of a 0.02 s step, so only Update runs. In the second frame
  // the sum reaches about 0.033 s, and the step that is now due comes ahead of that frame's
  // Update.
  EXPECT_EQ(calls, (std::vector<std::string>{"base.Update", "base.FixedUpdate", "base.Update"}));
}

// ---- callbacks that change the tree or the active flags ----

// Records its calls, and runs a hook in any of them.
class Scripted : public ComponentOf<Scripted> {
 public:
  // Takes the label in the constructor, so it is set before any callback can record it, even for a
  // component added from a hook while the scene runs.
  explicit Scripted(std::string name = "") : label(std::move(name)) {}
  std::string label;
  // Each hook receives the component itself, so it can change its object, its neighbours or its
  // own hooks while the call is in progress. An empty hook is skipped.
  std::function<void(Scripted&)> onAwake, onEnable, onUpdate, onLateUpdate, onFixedUpdate,
      onDisable, onDestroy;
  int updates = 0, lateUpdates = 0, fixedUpdates = 0;
  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", onEnable); }
  void Start() override { calls.push_back(label + ".Start"); }
  void Update() override {
    ++updates;
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override {
    ++lateUpdates;
    if (onLateUpdate) onLateUpdate(*this);
  }
  void FixedUpdate() override {
    ++fixedUpdates;
    if (onFixedUpdate) onFixedUpdate(*this);
  }
  void OnDisable() override { Note("OnDisable", onDisable); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }
  // Does not finish by itself, so it leaves the scene's routine count only when the scene drops
  // it.
  Routine Forever() {
    for (;;) co_await NextFrame();
  }

 private:
  // Records before running the hook, so calls that the hook sets off appear after the one that
  // caused them, as in c1.OnDisable followed by c1.OnEnable.
  void Note(const char* call, const std::function<void(Scripted&)>& hook) {
    calls.push_back(label + "." + call);
    if (hook) hook(*this);
  }
};

static Scripted* AddScripted(GameObject* o, std::string label) {
  return o->AddComponent<Scripted>(std::move(label));
}

// Looks the path up from the scene root, with a slash between levels as in "P/C2". The steps are
// chained without checks, so the path must exist.
static Scripted* ScriptedOn(Scene& s, const std::string& path) {
  return s.root()->transform().Find(path)->gameObject()->GetComponent<Scripted>();
}

// One scenario for LifecycleTreeTest. The recorded calls must match in content and order; check
// may be null when the call list says enough.
struct TreeCase {
  const char* name;
  std::function<void(Scene&)> build;
  // Runs after the scene's first frame; the calls are recorded from here on.
  std::function<void(Scene&)> act;
  std::vector<std::string> calls;
  std::function<void(Scene&)> check;  // after one more frame
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in place of the
// struct's raw bytes.
void PrintTo(const TreeCase& c, std::ostream* os) {
  *os << c.name;
}

class LifecycleTreeTest : public LifecycleTest, public ::testing::WithParamInterface<TreeCase> {};

// Update counts in the checks include the settling frame: an object active from the start ends at
// 2, one first activated in act ends at 1.
static const TreeCase kTreeCases[] = {
    {"ComponentAddedInOnDisableGetsNothingWhileInactive",
     [](Scene& s) {
       // The object is already inactive when its OnDisable runs, so the eight newcomers get
       // neither Awake nor OnEnable.
       AddScripted(s.CreateObject("O"), "a")->onDisable = [](Scripted& a) {
         for (int i = 0; i < 8; ++i) AddScripted(a.gameObject(), "added");
       };
     },
     [](Scene& s) { s.Find("O")->SetActive(false); },
     {"a.OnDisable"},
     nullptr},
    {"ChildLeavingItsParentInOnDisableKeepsRunningAtTheRoot",
     [](Scene& s) {
       GameObject* p = s.CreateObject("P");
       AddScripted(p, "p");
       // Moving to the root takes c1 out from under the inactive parent, so it is enabled again on
       // the spot. The walk over P's children must still reach c2 afterwards.
       AddScripted(s.CreateObject("C1", p), "c1")->onDisable = [](Scripted& c) {
         c.transform().SetParent(nullptr);
       };
       AddScripted(s.CreateObject("C2", p), "c2");
     },
     [](Scene& s) { s.Find("P")->SetActive(false); },
     {"p.OnDisable", "c1.OnDisable", "c1.OnEnable", "c2.OnDisable"},
     [](Scene& s) {
       Scripted* c1 = ScriptedOn(s, "C1");
       const int before = c1->updates;
       s.engine().Frame(1.0 / 60.0);
       EXPECT_EQ(c1->updates, before + 1);
     }},
    {"SiblingMadeInAChildsOnDestroyGoesWithTheParent",
     [](Scene& s) {
       GameObject* p = s.CreateObject("P");
       AddScripted(p, "p");
       // OnDisable runs from the parent down, but OnDestroy reaches children before their parent.
       // Late is therefore created while P is still being taken apart, and gets its own tear-down
       // before p.OnDestroy.
       AddScripted(s.CreateObject("C", p), "c")->onDestroy = [](Scripted& c) {
         AddScripted(c.scene()->CreateObject("Late", c.transform().parent()->gameObject()), "late");
       };
     },
     [](Scene& s) { s.Destroy(s.Find("P")); },
     {"p.OnDisable", "c.OnDisable", "c.OnDestroy", "late.Awake", "late.OnEnable", "late.OnDisable",
      "late.OnDestroy", "p.OnDestroy"},
     [](Scene& s) { EXPECT_TRUE(s.rootObjects().empty()); }},
    {"RoutineStartedInOnDestroyIsDropped",
     [](Scene& s) {
       // By now the component's routines have no later point at which to be stopped, so one
       // accepted here would keep the count above 0.
       AddScripted(s.CreateObject("O"), "o")->onDestroy = [](Scripted& o) {
         o.StartCoroutine(o.Forever());
       };
     },
     [](Scene& s) { s.Destroy(s.Find("O")); },
     {"o.OnDisable", "o.OnDestroy"},
     [](Scene& s) { EXPECT_EQ(s.routines().count(), 0u); }},
    {"SetActiveFalseInOnEnableStopsTheSetUpOfLaterComponents",
     [](Scene& s) {
       GameObject* o = s.CreateObject("O");
       o->SetActive(false);
       // Switching the object off inside a's OnEnable runs a's OnDisable at once and ends the
       // set-up pass, so b does not even get Awake.
       AddScripted(o, "a")->onEnable = [](Scripted& a) { a.gameObject()->SetActive(false); };
       AddScripted(o, "b");
     },
     [](Scene& s) { s.rootObjects()[0]->SetActive(true); },
     {"a.Awake", "a.OnEnable", "a.OnDisable"},
     nullptr},
    {"SetActiveTrueInOnDisableLeavesTheObjectRunning",
     [](Scene& s) {
       GameObject* o = s.CreateObject("O");
       AddScripted(o, "a")->onDisable = [](Scripted& a) {
         // Makes the hook a one-off; otherwise the object would switch itself on again at every
         // later OnDisable.
         a.onDisable = nullptr;
         a.gameObject()->SetActive(true);
       };
       // Gets no calls at all: the object is active again before the pass reaches b, so b was not
       // disabled and needs no enabling.
       AddScripted(o, "b");
     },
     [](Scene& s) { s.Find("O")->SetActive(false); },
     {"a.OnDisable", "a.OnEnable"},
     [](Scene& s) {
       for (Scripted* c : s.Find("O")->GetComponents<Scripted>())
         EXPECT_EQ(c->updates, 2) << c->label;
     }},
    {"ComponentDisabledAndEnabledInAnothersUpdateStillUpdatesThatFrame",
     [](Scene& s) {
       GameObject* o = s.CreateObject("O");
       AddScripted(o, "a")->onUpdate = [](Scripted& a) {
         // Components come back in the order they were added, so index 1 is b. Being taken out and
         // put back during a's Update must not cost b its turn in that frame, hence 2 updates
         // after two frames.
         Scripted* b = a.gameObject()->GetComponents<Scripted>()[1];
         b->SetEnabled(false);
         b->SetEnabled(true);
       };
       AddScripted(o, "b");
     },
     [](Scene&) {},
     {"b.OnDisable", "b.OnEnable"},
     [](Scene& s) {
       for (Scripted* c : s.Find("O")->GetComponents<Scripted>())
         EXPECT_EQ(c->updates, 2) << c->label;
     }},
    {"ChildMovingItselfAwayInItsAwakeLeavesItsSiblingWoken",
     [](Scene& s) {
       GameObject* p = s.CreateObject("P");
       p->SetActive(false);
       AddScripted(p, "p");
       // Awake moves c1 out of the list of children being woken. Its own OnEnable still follows,
       // and c2, which shifts into its place, must not be skipped.
       AddScripted(s.CreateObject("C1", p), "c1")->onAwake = [](Scripted& c) {
         c.transform().SetParent(nullptr);
       };
       AddScripted(s.CreateObject("C2", p), "c2");
     },
     [](Scene& s) { s.rootObjects()[0]->SetActive(true); },
     {"p.Awake", "p.OnEnable", "c1.Awake", "c1.OnEnable", "c2.Awake", "c2.OnEnable", "p.Start",
      "c1.Start", "c2.Start"},
     [](Scene& s) {
       EXPECT_EQ(ScriptedOn(s, "P/C2")->updates, 1);
       EXPECT_EQ(ScriptedOn(s, "C1")->updates, 1);
     }},
    {"ChildMovingItselfAwayInItsOnEnableLeavesItsSiblingWoken",
     [](Scene& s) {
       GameObject* p = s.CreateObject("P");
       p->SetActive(false);
       // Created after P, so that rootObjects()[0] in act is still P.
       GameObject* other = s.CreateObject("Other");
       AddScripted(s.CreateObject("C1", p), "c1")->onEnable = [other](Scripted& c) {
         c.transform().SetParent(&other->transform());
       };
       AddScripted(s.CreateObject("C2", p), "c2");
       AddScripted(s.CreateObject("C3", p), "c3");
     },
     [](Scene& s) { s.rootObjects()[0]->SetActive(true); },
     {"c1.Awake", "c1.OnEnable", "c2.Awake", "c2.OnEnable", "c3.Awake", "c3.OnEnable", "c1.Start",
      "c2.Start", "c3.Start"},
     [](Scene& s) {
       for (const char* path : {"Other/C1", "P/C2", "P/C3"})
         EXPECT_EQ(ScriptedOn(s, path)->updates, 1) << path;
     }},
    {"ComponentDisabledAndEnabledInAnothersLateUpdateStillGetsItsLateUpdate",
     [](Scene& s) {
       GameObject* o = s.CreateObject("O");
       AddScripted(o, "a")->onLateUpdate = [](Scripted& a) {
         Scripted* b = a.gameObject()->GetComponents<Scripted>()[1];
         b->SetEnabled(false);
         b->SetEnabled(true);
       };
       AddScripted(o, "b");
     },
     [](Scene&) {},
     {"b.OnDisable", "b.OnEnable"},
     [](Scene& s) {
       for (Scripted* c : s.Find("O")->GetComponents<Scripted>())
         EXPECT_EQ(c->lateUpdates, 2) << c->label;
     }},
    {"ComponentDisabledAndEnabledInAnothersFixedUpdateStillGetsItsFixedUpdate",
     [](Scene& s) {
       GameObject* o = s.CreateObject("O");
       AddScripted(o, "a")->onFixedUpdate = [](Scripted& a) {
         // Toggles b in the first step only. The settling frame's 1/60 s holds no step, so that
         // first step falls inside act's 0.04 s frame, after the list was cleared.
         if (a.fixedUpdates != 1) return;
         Scripted* b = a.gameObject()->GetComponents<Scripted>()[1];
         b->SetEnabled(false);
         b->SetEnabled(true);
       };
       AddScripted(o, "b");
     },
     [](Scene& s) { s.engine().Frame(0.04); },  // two steps
     {"b.OnDisable", "b.OnEnable"},
     [](Scene& s) {
       const auto both = s.Find("O")->GetComponents<Scripted>();
       // Two steps come from act and another from the frame after it, as the leftover time adds up
       // to more than 0.02 s, giving 3.
       EXPECT_GT(both[0]->fixedUpdates, 2);
       EXPECT_EQ(both[1]->fixedUpdates, both[0]->fixedUpdates);
     }},
    {"ObjectShownAgainInAnOnDisableKeepsWhatItsOnEnableStarted",
     [](Scene& s) {
       Scripted* a = AddScripted(s.CreateObject("O"), "a");
       // Every enabling starts a routine. Switching off must drop the old one but keep the one
       // started by the nested OnEnable: a count of 2 would mean the old one survived, 0 that the
       // new one was lost.
       a->onEnable = [](Scripted& self) { self.StartCoroutine(self.Forever()); };
       a->onDisable = [](Scripted& self) {
         self.onDisable = nullptr;
         self.gameObject()->SetActive(true);
       };
     },
     [](Scene& s) { s.Find("O")->SetActive(false); },
     {"a.OnDisable", "a.OnEnable"},
     [](Scene& s) { EXPECT_EQ(s.routines().count(), 1u); }},
    {"ComponentRemovedFromAnOnDestroyGoesAtTheEndOfThatFrame",
     [](Scene& s) {
       GameObject* kept = s.CreateObject("Kept");
       AddScripted(kept, "removed");
       // This OnDestroy already runs in the end-of-frame work, so the removal it asks for has to
       // be picked up by that same pass and not wait a frame.
       AddScripted(s.CreateObject("Gone"), "gone")->onDestroy = [kept](Scripted&) {
         kept->RemoveComponent<Scripted>();
       };
     },
     [](Scene& s) { s.Destroy(s.Find("Gone")); },
     {"gone.OnDisable", "gone.OnDestroy", "removed.OnDisable", "removed.OnDestroy"},
     [](Scene& s) { EXPECT_TRUE(s.Find("Kept")->components().empty()); }},
};

TEST_P(LifecycleTreeTest, Case) {
  const TreeCase& c = GetParam();
  Scene& s = Load(c.build);
  Frames(1);
  // Drops the set-up calls of the build step and the settling frame, leaving those caused by act
  // and the frame after it.
  calls.clear();
  c.act(s);
  Frames(1);
  EXPECT_EQ(calls, c.calls);
  if (c.check) c.check(s);
}

// The case name becomes the test's suffix, so it must be unique and hold only characters
// GoogleTest accepts there, with no spaces.
INSTANTIATE_TEST_SUITE_P(Tree, LifecycleTreeTest, ::testing::ValuesIn(kTreeCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LifecycleTest, DestroyOfATemplateIsRefusedWithAnErrorLine) {
  GameObject* tmpl = nullptr;
  Scene& s = Load([&](Scene& sc) {
    tmpl = sc.CreateTemplate("Template");
    tmpl->CreateChild("Part");
  });
  s.Destroy(tmpl);
  // A part of a template is refused as well: the copy made below still has its one child.
  s.Destroy(tmpl->transform().GetChild(0)->gameObject());
  Frames(1);
  EXPECT_TRUE(log.Contains("Destroy: \"Template\" is a template"));
  EXPECT_EQ(s.Instantiate(*tmpl)->transform().childCount(), 1);
}

// The request for Third is made while First is being unloaded and must not replace Second. The
// object made in that OnDestroy is woken and then torn down with the scene, without a Start.
TEST_F(LifecycleTest, UnloadDropsItsLoadRequestsAndDestroysWhatItsOnDestroyMade) {
  Load(
      [](Scene& sc) {
        AddScripted(sc.CreateObject("O"), "o")->onDestroy = [](Scripted& o) {
          o.scene()->engine().LoadScene("Third");
          AddScripted(o.scene()->CreateObject("Late"), "late");
        };
      },
      "First");
  engine->RegisterScene("Second", [](Scene&) {});
  engine->RegisterScene("Third", [](Scene&) {});
  calls.clear();
  engine->LoadScene("Second");
  // The first frame swaps the scenes; the second would load Third if its request had survived.
  Frames(2);
  EXPECT_EQ(engine->scene()->name(), "Second");
  EXPECT_EQ(calls, (std::vector<std::string>{"o.OnDisable", "o.OnDestroy", "late.Awake",
                                             "late.OnEnable", "late.OnDisable", "late.OnDestroy"}));
}

TEST_F(LifecycleTest, RemovedComponentGoesAtTheEndOfTheFrameAfterItsCalls) {
  Scene& s = Load([](Scene& sc) {
    GameObject* o = sc.CreateObject("O");
    AddScripted(o, "a");
    // A routine started this late must not outlive the component, which the count of 0 below
    // confirms.
    AddScripted(o, "b")->onDestroy = [](Scripted& b) { b.StartCoroutine(b.Forever()); };
  });
  GameObject* o = s.Find("O");
  Scripted* b = o->GetComponents<Scripted>()[1];
  // Tells later whether the component is gone, where the raw pointer b would dangle.
  Ref<Scripted> removed = b;
  calls.clear();
  o->RemoveComponent(b);
  o->RemoveComponent(b);  // twice is once
  EXPECT_EQ(o->components().size(), 2u) << "it stays until the frame ends";
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"b.OnDisable", "b.OnDestroy"}));
  EXPECT_TRUE(removed.missing());
  EXPECT_EQ(o->components().size(), 1u);
  EXPECT_EQ(s.routines().count(), 0u);
  // Removes a, the one Scripted left. The result says whether there was one to remove, so it turns
  // false after the next frame.
  EXPECT_TRUE(o->RemoveComponent<Scripted>());
  Frames(1);
  EXPECT_FALSE(o->RemoveComponent<Scripted>());
}
