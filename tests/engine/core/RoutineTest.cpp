/*
 * Exercises the coroutines that components start and a scene keeps: when a wait falls due, which
 * clock it follows and what ends a routine early. Small components record their resumptions in
 * public fields, the fixture's Frames and Seconds drive the engine, and the tests compare those
 * fields and the scene's routine count between steps. Frame counts serve as times, at 60 frames to
 * the second.
 */
#include "support/EngineFixture.h"

class Ticker : public ComponentOf<Ticker> {
 public:
  int ticks = 0;
  void Start() override { StartCoroutine(Tick()); }
  Routine Tick() {
    for (;;) {
      // The loop has no end of its own, so the routine goes on until its owner, its scene or a
      // stop call ends it.
      co_await WaitForSeconds{1};
      ++ticks;
    }
  }
};

TEST_F(EngineFixture, RoutineWaitsOnSceneTimeAndStopsWithItsObject) {
  Scene& s = Load([](Scene& sc) { sc.CreateObject("T")->AddComponent<Ticker>(); });
  auto* t = s.FindObjectOfType<Ticker>();
  // After 59 frames about 0.98 s have passed, short of the wait; the 60th makes it due, and 120
  // more bring ticks to 1 + 2 = 3.
  Frames(59);
  EXPECT_EQ(t->ticks, 0);
  Frames(1);
  EXPECT_EQ(t->ticks, 1) << "due on the frame at which a second has passed";
  Frames(120);
  EXPECT_EQ(t->ticks, 3);
  t->gameObject()->SetActive(false);
  // Read before another frame runs: hiding the object drops its routines at once.
  EXPECT_EQ(s.routines().count(), 0u);
  Seconds(2);
  EXPECT_EQ(t->ticks, 3);
  t->gameObject()->SetActive(true);  // a restarted object does not resume old routines
  Seconds(2);
  // Start would begin a new Tick, so an unchanged count also shows that it does not run a second
  // time.
  EXPECT_EQ(t->ticks, 3);

  // Hiding ended the earlier routine; without a new one the count would be 0 whatever Destroy did.
  t->StartCoroutine(t->Tick());
  s.Destroy(t->gameObject());
  Frames(1);
  EXPECT_EQ(s.routines().count(), 0u);
}

TEST_F(EngineFixture, RoutineEndsWithItsScene) {
  Load([](Scene& sc) { sc.CreateObject("T")->AddComponent<Ticker>(); }, "One");
  // Two is empty, so a routine counted after the switch could only have come over from One.
  engine->RegisterScene("Two", [](Scene&) {});
  EXPECT_EQ(engine->scene()->routines().count(), 1u);
  engine->LoadScene("Two");
  Frames(1);
  EXPECT_EQ(engine->scene()->routines().count(), 0u);
}

// A zero wait, started from Start or Update, resumes in a later frame than the one it began in.
class Waiter : public ComponentOf<Waiter> {
 public:
  std::vector<long long> resumedIn;
  // Chooses the callback that begins the wait. Set it before the first Start or Update, as the
  // test does inside the load callback.
  bool fromStart = true;
  void Start() override {
    if (fromStart) StartCoroutine(Wait(true));
  }
  void Update() override {
    if (!fromStart && !started_) {
      // Keeps later Updates from beginning further waits, each of which would add an entry to
      // resumedIn.
      started_ = true;
      StartCoroutine(Wait(false));
    }
  }
  Routine Wait(bool nextFrame) {
    // Taken before the co_await so that the difference spans only the wait: begun in frame 7 and
    // resumed in frame 8, it gives 1.
    const long long began = scene()->engine().time().frameCount;
    if (nextFrame) {
      co_await NextFrame{};
    } else {
      co_await WaitForSeconds{0};
    }
    resumedIn.push_back(scene()->engine().time().frameCount - began);
  }

 private:
  bool started_ = false;
};

TEST_F(EngineFixture, ZeroWaitsResumeInTheNextFrame) {
  Waiter* fromStart = nullptr;
  Waiter* fromUpdate = nullptr;
  Load([&](Scene& sc) {
    GameObject* late = sc.CreateObject("S");
    late->SetActive(false);  // its Start runs in a frame, not in the load
    fromStart = late->AddComponent<Waiter>();
    fromUpdate = sc.CreateObject("U")->AddComponent<Waiter>();
    fromUpdate->fromStart = false;
  });
  fromStart->gameObject()->SetActive(true);
  // Three frames leave room for a second resumption to show; each vector must still hold a single
  // entry.
  Frames(3);
  EXPECT_EQ(fromStart->resumedIn, std::vector<long long>{1});
  EXPECT_EQ(fromUpdate->resumedIn, std::vector<long long>{1});
}

class Counter : public ComponentOf<Counter> {
 public:
  int scaled = 0, realtime = 0, untilMet = 0;
  bool gate = false;
  Routine Scaled() {
    co_await WaitForSeconds{1};
    ++scaled;
  }
  Routine Realtime() {
    co_await WaitForSecondsRealtime{1};
    ++realtime;
  }
  Routine Until() {
    // The condition reads gate through this, so the component must live as long as the wait.
    co_await WaitUntil{[this] { return gate; }};
    ++untilMet;
  }
};

TEST_F(EngineFixture, FrozenTimeHoldsSceneWaitsAndLetsRealtimeWaitsEnd) {
  Counter* c = nullptr;
  Load([&](Scene& sc) { c = sc.CreateObject("C")->AddComponent<Counter>(); });
  c->StartCoroutine(c->Scaled());
  c->StartCoroutine(c->Realtime());
  // Set before any frame runs, so the scaled wait gains nothing during the 90 frames, while 1.5 s
  // of unscaled time pass.
  engine->SetTimeScale(0);
  Frames(90);
  EXPECT_EQ(c->scaled, 0);
  EXPECT_EQ(c->realtime, 1);
  engine->SetTimeScale(1);
  // The scaled wait still has its whole second ahead of it, which takes 60 frames at scale 1.
  Frames(60);
  EXPECT_EQ(c->scaled, 1);
}

TEST_F(EngineFixture, OneRoutineStopsByItsHandleAndWaitUntilWaitsForItsCondition) {
  Counter* c = nullptr;
  Load([&](Scene& sc) { c = sc.CreateObject("C")->AddComponent<Counter>(); });
  const RoutineHandle stopped = c->StartCoroutine(c->Scaled());
  c->StartCoroutine(c->Realtime());
  c->StartCoroutine(c->Until());
  c->StopCoroutine(stopped);
  c->StopCoroutine(stopped);  // twice is harmless
  // Two seconds are twice the wait, so a stop that failed would show as scaled == 1.
  Frames(120);
  EXPECT_EQ(c->scaled, 0);
  EXPECT_EQ(c->realtime, 1);
  EXPECT_EQ(c->untilMet, 0);
  c->gate = true;
  EXPECT_EQ(c->untilMet, 0) << "checked in the frames, not when the condition changes";
  Frames(1);
  EXPECT_EQ(c->untilMet, 1);
  EXPECT_EQ(engine->scene()->routines().count(), 0u);
}

// ---- a WaitUntil condition that ends its own routine ----

class SelfEnding : public ComponentOf<SelfEnding> {
 public:
  // Must be set before Wait is started: calling an empty std::function throws.
  std::function<void(SelfEnding&)> inCondition;
  // One case reads this inside the condition, so the condition must not run before StartCoroutine
  // has returned and the handle is stored.
  RoutineHandle handle;
  int checks = 0;
  bool resumed = false;
  Routine Wait() {
    co_await WaitUntil{[this] {
      ++checks;
      inCondition(*this);
      // True would normally let the routine resume, so only the stop made in inCondition can keep
      // resumed false.
      return true;
    }};
    resumed = true;
  }
};

struct ConditionCase {
  const char* name;
  std::function<void(SelfEnding&)> inCondition;
};

class WaitUntilEndsItsRoutineTest : public EngineFixture,
                                    public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(WaitUntilEndsItsRoutineTest, TheRoutineSimplyEnds) {
  SelfEnding* c = nullptr;
  Load([&](Scene& sc) {
    c = sc.CreateObject("C")->AddComponent<SelfEnding>();
    sc.CreateObject("Other")->AddComponent<Ticker>();
  });
  c->inCondition = GetParam().inCondition;
  c->handle = c->StartCoroutine(c->Wait());
  Frames(3);
  // One check in three frames: the ended routine is not asked again, and the 64 routines of the
  // last case are stopped before their own conditions run.
  EXPECT_EQ(c->checks, 1);
  EXPECT_FALSE(c->resumed);
  EXPECT_EQ(engine->scene()->routines().count(), 1u) << "the other object's routine runs on";
  EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Routine, WaitUntilEndsItsRoutineTest,
    ::testing::Values(
        ConditionCase{"HidesItsOwner", [](SelfEnding& c) { c.gameObject()->SetActive(false); }},
        ConditionCase{"StopsAllOfItsOwnersRoutines", [](SelfEnding& c) { c.StopAllCoroutines(); }},
        ConditionCase{"StopsItsOwnHandle", [](SelfEnding& c) { c.StopCoroutine(c.handle); }},
        ConditionCase{"StartsRoutinesThenStopsThem",
                      [](SelfEnding& c) {
                        // These starts happen while a condition is being checked, so the scene's
                        // routines grow in number during that very check.
                        for (int i = 0; i < 64; ++i) c.StartCoroutine(c.Wait());
                        c.StopAllCoroutines();
                      }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(EngineFixture, StopCoroutineWithAnotherComponentsHandleIsRefused) {
  Ticker* mine = nullptr;
  Ticker* other = nullptr;
  Load([&](Scene& sc) {
    mine = sc.CreateObject("Mine")->AddComponent<Ticker>();
    other = sc.CreateObject("Other")->AddComponent<Ticker>();
  });
  const RoutineHandle theirs = other->StartCoroutine(other->Tick());
  mine->StopCoroutine(theirs);
  EXPECT_TRUE(
      log.Contains("StopCoroutine on \"Mine\": the routine belongs to Ticker on \"Other\""));
  Seconds(1.01);
  // Start began one Tick and the test another, each adding 1. Once the owner stops the second,
  // only the first ticks on: 2 + 1 = 3.
  EXPECT_EQ(other->ticks, 2) << "both of its routines ran on";
  other->StopCoroutine(theirs);
  Seconds(1.01);
  EXPECT_EQ(other->ticks, 3);
}

// A coroutine defined inline outside a class, as game code writes helpers in headers: it builds
// with the sanitizers too.
inline Routine CountFrames(int* frames) {
  for (;;) {
    co_await NextFrame{};
    // The pointer is kept across waits, so the caller's int must live as long as the routine may
    // still resume.
    ++*frames;
  }
}

TEST_F(EngineFixture, InlineFreeCoroutineRuns) {
  Ticker* t = nullptr;
  Load([&](Scene& sc) { t = sc.CreateObject("T")->AddComponent<Ticker>(); });
  int frames = 0;
  t->StartCoroutine(CountFrames(&frames));
  Frames(3);
  EXPECT_EQ(frames, 3);
}
