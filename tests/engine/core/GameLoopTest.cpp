#include <vector>

#include "support/EngineFixture.h"

// Counts the fixed steps of each frame.
class StepCounter : public ComponentOf<StepCounter> {
 public:
  void FixedUpdate() override { ++steps; }
  void Update() override {
    stepsPerFrame.push_back(steps);
    steps = 0;
  }
  int steps = 0;
  std::vector<int> stepsPerFrame;
};

class GameLoopTest : public EngineFixture {
 protected:
  StepCounter& Start() {
    Load([](Scene& s) { s.CreateObject("Counter")->AddComponent<StepCounter>(); });
    return *engine->scene()->FindObjectOfType<StepCounter>();
  }
};

TEST_F(GameLoopTest, AFrameLongerThanTheCapCountsAsTheCap) {
  Start();
  const double before = engine->time().time;
  engine->Frame(5.0);
  EXPECT_FLOAT_EQ(static_cast<float>(engine->time().time - before), engine->maxFrameSeconds);
  EXPECT_FLOAT_EQ(engine->time().deltaTime, engine->maxFrameSeconds);
}

TEST_F(GameLoopTest, FixedStepsOfOneFrameStopAtTheCatchUpCap) {
  StepCounter& counter = Start();
  engine->maxFrameSeconds = 1.0f;  // let a long frame through to the step cap
  engine->Frame(1.0);              // 50 steps due
  ASSERT_EQ(counter.stepsPerFrame.size(), 1u);
  EXPECT_EQ(counter.stepsPerFrame[0], engine->maxFixedStepsPerFrame);
}

TEST_F(GameLoopTest, TimeTheCapLeftBehindIsDroppedNotOwed) {
  StepCounter& counter = Start();
  engine->maxFrameSeconds = 1.0f;
  engine->Frame(1.0);
  // One ordinary frame after the slow one runs the steps of its own length only.
  engine->Frame(0.02);
  ASSERT_EQ(counter.stepsPerFrame.size(), 2u);
  EXPECT_EQ(counter.stepsPerFrame[1], 1);
}

TEST_F(GameLoopTest, StepsAtSixtyFramesASecondKeepPaceWithSceneTime) {
  StepCounter& counter = Start();
  Frames(60);
  int total = 0;
  for (int n : counter.stepsPerFrame) total += n;
  EXPECT_EQ(total, 50);  // 1 s of 0.02 s steps
}
