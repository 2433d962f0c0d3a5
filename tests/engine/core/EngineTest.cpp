/*
 * Checks what happens within an engine frame and in which order: fixed steps, updates, routines,
 * late updates, a scene change and the pause notice. Small components record what they are told,
 * while the tests call Frame with chosen lengths so that the results can be worked out by hand.
 * Components go with their scene, so results needed after a load are kept in the test's own
 * variables and reached through pointers.
 */
#include <string>
#include <vector>

#include "support/EngineFixture.h"

// Both methods read the same deltaTime of the engine, so the two lists show how its value changes
// with the phase of the frame.
class StepReader : public ComponentOf<StepReader> {
 public:
  std::vector<float> fixedSteps;
  std::vector<float> frameSteps;
  void FixedUpdate() override { fixedSteps.push_back(scene()->engine().time().deltaTime); }
  void Update() override { frameSteps.push_back(scene()->engine().time().deltaTime); }
};

TEST_F(EngineFixture, DeltaTimeIsTheFixedStepInsideFixedUpdate) {
  StepReader* reader = nullptr;
  Load([&](Scene& s) { reader = s.CreateObject("R")->AddComponent<StepReader>(); });
  // 0.05 s holds two steps of 0.02 s, and the 0.01 s left over is too short for a third.
  engine->Frame(0.05);  // two fixed steps, then the frame
  EXPECT_EQ(reader->fixedSteps, (std::vector<float>{0.02f, 0.02f}));
  EXPECT_EQ(reader->frameSteps, std::vector<float>{0.05f});
}

TEST_F(EngineFixture, TimeScaleStretchesSceneTimeAndFixedStepsButNotUnscaledTime) {
  StepReader* reader = nullptr;
  Load([&](Scene& s) { reader = s.CreateObject("R")->AddComponent<StepReader>(); });
  engine->SetTimeScale(0.5f);
  // 0.08 s at half speed is 0.04 s of scene time, exactly two fixed steps.
  engine->Frame(0.08);
  EXPECT_EQ(reader->fixedSteps.size(), 2u) << "0.04 s of scene time";
  EXPECT_FLOAT_EQ(engine->time().deltaTime, 0.04f);
  EXPECT_FLOAT_EQ(engine->time().unscaledDeltaTime, 0.08f);
  engine->SetTimeScale(-1);
  engine->Frame(0.08);
  EXPECT_EQ(reader->fixedSteps.size(), 2u) << "a negative scale freezes";
  // Scene time stays at the first frame's 0.04 s, while unscaled time counts both frames: 2 * 0.08
  // = 0.16 s.
  EXPECT_NEAR(engine->time().time, 0.04, 1e-6);
  EXPECT_NEAR(engine->time().unscaledTime, 0.16, 1e-6);
}

TEST_F(EngineFixture, LateUpdateRunsAfterEveryUpdateAndTheRoutines) {
  struct Order : ComponentOf<Order> {
    std::vector<std::string>* seen = nullptr;
    std::string name;
    void Start() override {
      // The object is passed as an argument and not captured: a coroutine keeps copies of its
      // parameters, but captures live in the lambda, a temporary that is gone before the routine
      // resumes.
      StartCoroutine([](Order* self) -> Routine {
        for (;;) {
          co_await NextFrame{};
          self->seen->push_back(self->name + ".routine");
        }
      }(this));
    }
    void Update() override { seen->push_back(name + ".Update"); }
    void LateUpdate() override { seen->push_back(name + ".LateUpdate"); }
  };
  std::vector<std::string> seen;
  Load([&](Scene& s) {
    for (const char* name : {"a", "b"}) {
      auto* o = s.CreateObject(name)->AddComponent<Order>();
      o->seen = &seen;
      o->name = name;
    }
  });
  engine->Frame(1.0 / 60);
  // The order goes by phase and then by object: both updates come before either routine, and both
  // routines before either late update.
  EXPECT_EQ(seen, (std::vector<std::string>{"a.Update", "b.Update", "a.routine", "b.routine",
                                            "a.LateUpdate", "b.LateUpdate"}));
}

// ---- a scene load asked for inside a frame ----

// Asks for the next scene at once from the call it is told, and notes what it saw afterwards.
class Loader : public ComponentOf<Loader> {
 public:
  enum class From { Update, Routine, OnDestroy };
  From from = From::Update;
  std::string next = "Second";
  bool* sawOwnScene = nullptr;  // outlives the scene, which goes when the frame ends
  void Start() override {
    if (from == From::Routine) StartCoroutine(LoadLater());
  }
  void Update() override {
    if (from == From::Update) Load();
  }
  void OnDestroy() override {
    if (from == From::OnDestroy) Load();
  }
  // The second wait leaves the routine suspended when its scene is taken down, so the load also
  // has to cope with an unfinished routine.
  Routine LoadLater() {
    co_await NextFrame{};
    Load();
    co_await NextFrame{};
  }

 private:
  // The scene is noted before the call and compared after it; if they are equal, the load was put
  // off. sawOwnScene must be set before this runs.
  void Load() {
    Scene* own = scene();
    Engine& engine = own->engine();
    engine.LoadSceneNow(next);
    *sawOwnScene = engine.scene() == own;
  }
};

struct LoadNowCase {
  const char* name;
  Loader::From from;
  // The scene after the load: one asked for by the unloading scene's OnDestroy is not carried over.
  const char* after;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const LoadNowCase& c, std::ostream* os) {
  *os << c.name;
}

class LoadSceneNowInAFrameTest : public EngineFixture,
                                 public ::testing::WithParamInterface<LoadNowCase> {};

TEST_P(LoadSceneNowInAFrameTest, BecomesALoadAtTheEndOfTheFrame) {
  const LoadNowCase& c = GetParam();
  int laterUpdates = 0;
  struct Later : ComponentOf<Later> {
    int* updates = nullptr;
    void Update() override { ++*updates; }
  };
  Loader* loader = nullptr;
  bool sawOwnScene = false;
  Load(
      [&](Scene& s) {
        loader = s.CreateObject("Loader")->AddComponent<Loader>();
        loader->from = c.from;
        loader->sawOwnScene = &sawOwnScene;
        // The scene going away asks for "Third" while "Second" is already on its way. Third's
        // build counter shows whether that request was wrongly carried out.
        if (c.from == Loader::From::OnDestroy) loader->next = "Third";
        // Created after the loader, so its update comes after the loader's. A count of 1 means the
        // load did not cut the frame short.
        s.CreateObject("Later")->AddComponent<Later>()->updates = &laterUpdates;
      },
      "First");
  engine->RegisterScene("Second", [](Scene& s) { s.CreateObject("InSecond"); });
  int thirdBuilt = 0;
  engine->RegisterScene("Third", [&](Scene& s) {
    ++thirdBuilt;
    s.CreateObject("InThird");
  });
  if (c.from == Loader::From::OnDestroy) {
    // Here the load is asked for from outside a frame, and the loader only speaks up when its
    // scene is unloaded.
    engine->LoadScene("Second");
  } else {
    Frames(1);
    EXPECT_TRUE(sawOwnScene) << "the scene that asked is still the engine's";
    EXPECT_EQ(laterUpdates, 1) << "the frame that asked ran to its end";
  }
  Frames(1);
  EXPECT_EQ(engine->scene()->name(), c.after);
  // First had two root objects, so a single one means that nothing of it was left behind.
  EXPECT_EQ(engine->scene()->rootObjects().size(), 1u);
  EXPECT_EQ(thirdBuilt, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, LoadSceneNowInAFrameTest,
    ::testing::Values(LoadNowCase{"FromAnUpdate", Loader::From::Update, "Second"},
                      LoadNowCase{"FromARoutine", Loader::From::Routine, "Second"},
                      LoadNowCase{"FromAnOnDestroyOfTheSceneGoing", Loader::From::OnDestroy,
                                  "Second"}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- real time across a stall ----

TEST_F(EngineFixture, UnscaledTimeFollowsALongFrameWhileSceneTimeIsCapped) {
  struct RealWait : ComponentOf<RealWait> {
    bool ended = false;
    void Start() override { StartCoroutine(Wait()); }
    Routine Wait() {
      co_await WaitForSecondsRealtime{3};
      ended = true;
    }
  };
  RealWait* wait = nullptr;
  Load([&](Scene& s) { wait = s.CreateObject("W")->AddComponent<RealWait>(); });
  Frames(1);
  // One frame longer than the 3 s wait: the routine ends because it counts real time, although
  // scene time moves on by no more than maxFrameSeconds.
  engine->Frame(5.0);  // back from the background, or from an advert
  EXPECT_FLOAT_EQ(engine->time().unscaledDeltaTime, 5.0f);
  EXPECT_FLOAT_EQ(engine->time().deltaTime, engine->maxFrameSeconds);
  EXPECT_TRUE(wait->ended);

  const double before = engine->time().unscaledTime;
  // Unscaled time has a cap too, a separate one that let the 5 s above through whole.
  engine->Frame(1e9);  // a process suspended for years, or a clock that jumped
  EXPECT_DOUBLE_EQ(engine->time().unscaledTime - before, engine->maxUnscaledFrameSeconds);
  // A clock that runs backwards counts as no time at all.
  engine->Frame(-4);
  EXPECT_EQ(engine->time().unscaledDeltaTime, 0.0f);
}

// The app's background state reaches the active components once per change, at once.
TEST_F(EngineFixture, ApplicationPauseIsToldToActiveComponentsOncePerChange) {
  struct Listener : ComponentOf<Listener> {
    std::vector<bool> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
  };
  Listener* shown = nullptr;
  Listener* hidden = nullptr;
  Load([&](Scene& s) {
    shown = s.CreateObject("Shown")->AddComponent<Listener>();
    hidden = s.CreateObject("Hidden")->AddComponent<Listener>();
    hidden->gameObject()->SetActive(false);
  });
  engine->SetApplicationPaused(true);
  // Repeating the same state is no change, so the listener hears nothing the second time.
  engine->SetApplicationPaused(true);
  EXPECT_TRUE(engine->applicationPaused());
  engine->SetApplicationPaused(false);
  EXPECT_EQ(shown->heard, (std::vector<bool>{true, false}));
  // The hidden listener's object is inactive throughout, so neither change reaches it.
  EXPECT_TRUE(hidden->heard.empty());
}
