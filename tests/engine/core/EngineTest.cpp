#include <string>
#include <vector>

#include "support/EngineFixture.h"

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
  engine->Frame(0.05);  // two fixed steps, then the frame
  EXPECT_EQ(reader->fixedSteps, (std::vector<float>{0.02f, 0.02f}));
  EXPECT_EQ(reader->frameSteps, std::vector<float>{0.05f});
}

TEST_F(EngineFixture, TimeScaleStretchesSceneTimeAndFixedStepsButNotUnscaledTime) {
  StepReader* reader = nullptr;
  Load([&](Scene& s) { reader = s.CreateObject("R")->AddComponent<StepReader>(); });
  engine->SetTimeScale(0.5f);
  engine->Frame(0.08);
  EXPECT_EQ(reader->fixedSteps.size(), 2u) << "0.04 s of scene time";
  EXPECT_FLOAT_EQ(engine->time().deltaTime, 0.04f);
  EXPECT_FLOAT_EQ(engine->time().unscaledDeltaTime, 0.08f);
  engine->SetTimeScale(-1);
  engine->Frame(0.08);
  EXPECT_EQ(reader->fixedSteps.size(), 2u) << "a negative scale freezes";
  EXPECT_NEAR(engine->time().time, 0.04, 1e-6);
  EXPECT_NEAR(engine->time().unscaledTime, 0.16, 1e-6);
}

TEST_F(EngineFixture, LateUpdateRunsAfterEveryUpdateAndTheRoutines) {
  struct Order : ComponentOf<Order> {
    std::vector<std::string>* seen = nullptr;
    std::string name;
    void Start() override {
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
  EXPECT_EQ(seen, (std::vector<std::string>{"a.Update", "b.Update", "a.routine", "b.routine",
                                            "a.LateUpdate", "b.LateUpdate"}));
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
  engine->SetApplicationPaused(true);
  EXPECT_TRUE(engine->applicationPaused());
  engine->SetApplicationPaused(false);
  EXPECT_EQ(shown->heard, (std::vector<bool>{true, false}));
  EXPECT_TRUE(hidden->heard.empty());
}
