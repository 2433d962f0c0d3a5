// The flying game on its real scene: scoring, the result and the statistics, the pipes' timing,
// the tap, and contacts of a flyer that is going.
#include <gtest/gtest.h>

#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Text.h"
#include "minigames/Bird.h"
#include "minigames/ManagerSkyflit.h"
#include "minigames/PipeMove.h"
#include "minigames/PipeSpawner.h"
#include "support/ArcadeFixture.h"
#include "support/ScriptedFlyer.h"

class SkyflitTest : public ArcadeFixture {
 public:
  // Counts PipeMove components, one to a pair, so the top and bottom pipes are not counted
  // separately.
  int Pairs() { return static_cast<int>(scene().FindObjectsOfType<PipeMove>().size()); }
};

TEST_F(SkyflitTest, AFlightPaysTenAGapAndKeepsTheBestRun) {
  struct Case {
    int gaps;
    std::int32_t bestBefore;
    bool vibration;
    std::int32_t bestAfter;
  };
  // The cases cover a flight without a gap, a new best, an equal one and a lower one. Seven gaps
  // with a best of 5 store 7, pay 70 and leave 170 in total, while a flight of 0 gaps pays nothing
  // but still counts as a game.
  for (Case c :
       {Case{0, 3, true, 3}, Case{7, 5, true, 7}, Case{7, 7, false, 7}, Case{2, 9, false, 9}}) {
    SCOPED_TRACE(c.gaps);
    Open("Skyflit", [&](SaveGame& r) {
      r.money = 100;
      r.vibration = c.vibration;
      r.flyLiquid = {.amountCoin = 50, .amountPipe = c.bestBefore, .amountGame = 4};
    });
    tp.headless.vibration().Reset();
    Tap();
    // Fatal if the flight ends early, since the sums below are worked out from this number of
    // gaps.
    ASSERT_EQ(Fly(*this, c.gaps, 60), c.gaps);
    EXPECT_EQ(Label("Canvas/TopPanel/Score").text, std::to_string(10 * c.gaps));
    EXPECT_EQ(Label("Canvas/WonPanel/Window/Earnings").text, "+" + std::to_string(10 * c.gaps));
    EXPECT_TRUE(Object("Canvas/WonPanel").activeSelf());
    EXPECT_FALSE(Object("Canvas/TopPanel").activeSelf());
    EXPECT_EQ(The<ManagerSkyflit>().money, 10 * c.gaps);
    // With the switch on there is one vibration for each gap and none for the hit, so a flight of
    // 0 gaps has none.
    EXPECT_EQ(tp.headless.vibration().count(), c.vibration ? c.gaps : 0);
    const SaveGame saved = Saved();
    EXPECT_EQ(saved.money, 100 + 10 * c.gaps);
    EXPECT_EQ(saved.flyLiquid.amountCoin, 50 + 10 * c.gaps);
    EXPECT_EQ(saved.flyLiquid.amountPipe, c.bestAfter);
    EXPECT_EQ(saved.flyLiquid.amountGame, 5);
  }
  EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(SkyflitTest, PairsComeEveryTwoSecondsFromTheStartAndNoMoreThanThreeAtOnce) {
  Open("Skyflit");
  Seconds(3);
  EXPECT_EQ(Pairs(), 0) << "no pipes before the start";
  Tap();
  // Just short of the first 2 s. The checks then fall at 2.1 s and 4.1 s, a little after a pair is
  // due, so small timing errors do not matter.
  Seconds(1.9);
  EXPECT_EQ(Pairs(), 0);
  Seconds(0.2);
  EXPECT_EQ(Pairs(), 1);
  Seconds(2);
  EXPECT_EQ(Pairs(), 2);
  int most = 0;
  for (int frame = 0; frame < 20 * 60; ++frame) {  // on after the flyer falls
    Frame();
    // Taken after every frame, so even a single frame with a fourth pair would fail. The exact
    // match below also requires that three are reached.
    most = std::max(most, Pairs());
  }
  EXPECT_EQ(most, 3);
}

TEST_F(SkyflitTest, ATapSetsTheVelocityToExactlyForceUpwardAndLevelsTheFlyer) {
  Open("Skyflit");
  Bird& bird = The<Bird>();
  const Vector3 waiting = bird.transform().position();
  Tap();  // before the start the prompt takes it, and the flyer stays
  EXPECT_EQ(bird.transform().position(), waiting);
  EXPECT_EQ(bird.physic->velocity, Vector2(0, 0));

  Seconds(0.5);  // falling, nose down
  EXPECT_LT(bird.physic->velocity.y, -5);
  // Angles are read from 0 up to 360, so a nose 30 degrees down reads as 330. Below 350 therefore
  // means tilted down by more than 10.
  EXPECT_LT(bird.transform().eulerAngles().z, 360 - 10);
  // One velocity is a fast fall, the other rises and drifts sideways. Adding the force to either
  // would give a wrong result, so the tap has to replace both components.
  for (Vector2 before : {Vector2(0, -12), Vector2(3, 25)}) {
    bird.physic->velocity = before;
    engine.input().Press(kCentre);
    Frame();
    // No frame runs between the release and the checks, so they see the effect of the press alone.
    // The frame at the end of the loop handles the release and makes the next press a new one.
    engine.input().Release(kCentre);
    EXPECT_EQ(bird.physic->velocity, Vector2(0, bird.force));
    EXPECT_EQ(bird.transform().eulerAngles(), Vector3(0, 0, 0));
    Frame();
  }
}

TEST_F(SkyflitTest, ASecondObstacleInTheStepOfTheHitCountsForNothing) {
  Open("Skyflit");
  Bird& bird = The<Bird>();
  Tap();
  // A pair reaching down into the ground under the flyer: it falls onto both in one step.
  GameObject* pair = scene().Instantiate(*The<PipeSpawner>().pipes, {-1.2f, 0.5f, 0},
                                         QuaternionIdentity(), nullptr);
  GameObject& bottom = *pair->transform().Find("Bottom")->gameObject();
  bottom.transform().SetPosition({-1.2f, -5.4f, 0});
  bird.transform().SetPosition({-1.2f, -4.5f, 0});
  // The high speed downwards carries the flyer into the ground and the pipe within the same
  // physics step.
  bird.physic->velocity = {0, -20};
  scene().Destroy(pair, 0.05);  // and the pair goes in the same frame
  Seconds(0.5);
  EXPECT_FALSE(scene().FindObjectOfType<Bird>());
  // The save starts with no games, so a second contact that counted would make this 2.
  EXPECT_EQ(Saved().flyLiquid.amountGame, 1);
  EXPECT_EQ(ErrorsLogged(), 0);
}
