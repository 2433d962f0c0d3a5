// The dodging game on its real scene: the obstacles' timing, the hit and the result, pickups,
// the direction control, and play again.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics2d/Physics2D.h"
#include "minigames/ButtonManager.h"
#include "minigames/CircleController.h"
#include "minigames/EnemyMove.h"
#include "minigames/Player.h"
#include "minigames/SpawnEnemy.h"
#include "support/ArcadeFixture.h"

class BoundlyTest : public ArcadeFixture {
 public:
  int Obstacles() { return Object("Obstacles").transform().childCount(); }
  // Only drops come in: the token lives until a test hits it.
  void OnlyDrops() {
    SpawnEnemy& spawner = The<SpawnEnemy>();
    templates = spawner.enemys;
    spawner.enemys = {spawner.enemys[1]};
    ASSERT_EQ(spawner.enemys[0]->name, "Drop");
  }
  // A copy of the template's part, as an obstacle coming in would carry it.
  Collider2D* Part(const char* templateName, const char* part) {
    for (const Ref<GameObject>& t : templates) {
      if (t->name != templateName) continue;
      GameObject* copy = scene().Instantiate(*t, Object("Obstacles").transform().gameObject());
      copy->transform().SetLocalPosition({900, 0, 0});
      return copy->transform().Find(part)->gameObject()->GetComponent<Collider2D>();
    }
    ADD_FAILURE() << "no template " << templateName;
    return nullptr;
  }
  std::vector<Ref<GameObject>> templates;  // the scene's, all three
};

TEST_F(BoundlyTest, FiveObstaclesLiveAtOnceAndSixOnlyForAMoment) {
  Open("Boundly");
  templates = The<SpawnEnemy>().enemys;
  Seconds(3);
  EXPECT_EQ(Obstacles(), 0) << "none before the first tap";
  Tap();
  Seconds(0.45);
  EXPECT_EQ(Obstacles(), 0);
  Seconds(0.1);
  EXPECT_EQ(Obstacles(), 1) << "the first comes half a second after the start";
  Seconds(1.9);
  EXPECT_EQ(Obstacles(), 1);
  Seconds(0.1);
  EXPECT_EQ(Obstacles(), 2) << "then one every two seconds";
  Seconds(8);
  // Each lives 10 s: a new one comes as the oldest goes, in the same frame or the next.
  int framesOfFive = 0;
  for (int frame = 0; frame < 20 * 60; ++frame) {  // on after the hit, too
    Frame();
    EXPECT_GE(Obstacles(), 5);
    EXPECT_LE(Obstacles(), 6);
    framesOfFive += Obstacles() == 5;
  }
  EXPECT_GT(framesOfFive, 20 * 60 - 10 * 2) << "six for a frame or two every 2 s at most";
}

TEST_F(BoundlyTest, AHitAtTwentySecondsRecordsAboutTwentyTwoAndVibratesOnce) {
  for (bool vibration : {true, false}) {
    SCOPED_TRACE(vibration);
    Open("Boundly", [&](SaveGame& r) {
      r.vibration = vibration;
      r.elusive.amountTime = 21.5f;
    });
    OnlyDrops();
    tp.headless.vibration().Reset();
    Tap();
    const double start = engine.time().time;
    Seconds(20);
    Player& player = The<Player>();
    EXPECT_FALSE(player.isDead);
    // A drip tip right on the token: the physics reports the hit.
    Collider2D* drip = Part("Drip", "Drip");
    drip->transform().SetPosition(player.transform().position());
    while (!player.isDead) Frame();
    EXPECT_NEAR(engine.time().time - start, 20, 0.05);
    EXPECT_FALSE(Object("Canvas/WonPanel").activeSelf());
    Seconds(2.05);
    EXPECT_TRUE(Object("Canvas/WonPanel").activeSelf());
    EXPECT_NEAR(The<CircleController>().time, 22, 0.05);
    EXPECT_EQ(tp.headless.vibration().count(), vibration ? 1 : 0);
    Seconds(3);  // the clock stopped with the result
    EXPECT_NEAR(Saved().elusive.amountTime, 22, 0.05);
  }
  EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(BoundlyTest, FourDropsPayFortyAndNothingCountsAfterTheHit) {
  struct Case {
    std::int32_t bestBefore, bestAfter;
    float timeBefore;
  };
  for (Case c : {Case{2, 4, 0}, Case{4, 4, 50}, Case{6, 6, 50}}) {
    SCOPED_TRACE(c.bestBefore);
    Open("Boundly", [&](SaveGame& r) {
      r.money = 100;
      r.elusive = {.amountScore = c.bestBefore,
                   .amountCoin = 5,
                   .amountTime = c.timeBefore,
                   .amountGame = 1};
    });
    OnlyDrops();
    Tap();
    Player& player = The<Player>();
    const float rest = player.transform().localScale().x;
    for (int i = 0; i < 4; ++i) player.OnTriggerEnter2D(Part("Drop", "Drop"));
    EXPECT_EQ(Label("Canvas/TextPanel/Score").text, "4");
    Frame();
    EXPECT_GT(player.transform().localScale().x, rest) << "the token swells at a pickup";
    // In the order the physics reports one step: the hit, then what it no longer counts.
    player.OnTriggerEnter2D(Part("Drip", "Drip"));
    Ref<Collider2D> late = Part("DripAndDrop", "Drop");
    player.OnTriggerEnter2D(late);
    player.OnTriggerEnter2D(Part("DripAndDrop", "Drip"));
    Frame();
    EXPECT_TRUE(late) << "a drop after the hit stays";
    Seconds(2.05);
    EXPECT_EQ(Label("Canvas/WonPanel/Window/Earnings").text, "+40");
    EXPECT_EQ(player.transform().localScale().x, rest) << "and comes back to its size";
    EXPECT_FALSE(Object("Canvas/TextPanel/Score").activeSelf());
    EXPECT_FALSE(Object("Canvas/TextPanel/Caption").activeSelf());
    const float played = The<CircleController>().time;
    const SaveGame saved = Saved();
    EXPECT_EQ(saved.money, 140);
    EXPECT_EQ(saved.elusive.amountCoin, 45);
    EXPECT_EQ(saved.elusive.amountScore, c.bestAfter);
    EXPECT_EQ(saved.elusive.amountGame, 2) << "one game, however many hits";
    EXPECT_EQ(saved.elusive.amountTime, std::max(c.timeBefore, played));
  }
}

TEST_F(BoundlyTest, TurnsBeforeTheStartAreSilentAndSetTheFirstDirection) {
  Open("Boundly");
  CircleController& circle = The<CircleController>();
  circle.ChangeSides();  // the direction control, under the start prompt
  Seconds(1);
  EXPECT_EQ(tp.headless.audio().PlayCount("click"), 0);
  EXPECT_EQ(circle.transform().eulerAngles().z, 0) << "still until the start";
  Tap();
  const int startClicks = tp.headless.audio().PlayCount("click");
  Seconds(0.5);
  const float turned = circle.transform().eulerAngles().z;
  EXPECT_GT(turned, 0) << "counter-clockwise, as the flip before the start asked";
  EXPECT_LT(turned, 180);
  Tap();  // the tap control of play
  EXPECT_FALSE(circle.isClick);
  EXPECT_EQ(tp.headless.audio().PlayCount("click"), startClicks + 1);
}

TEST_F(BoundlyTest, PlayAgainLoadsBoundlyAndBackLoadsTheMainScene) {
  for (const char* control : {"PlayAgainButton", "BackButton"}) {
    Open("Boundly");
    Tap();
    The<Player>().OnDead();
    Seconds(2.1);
    const Vector2 at =
        *scene().ScreenPointOf(Object((std::string("Canvas/WonPanel/Window/") + control).c_str()));
    engine.input().Press(at);
    Frame();
    engine.input().Release(at);
    Frame();
    Frame();
    EXPECT_EQ(scene().name(), std::string(control) == "BackButton" ? "MainScene" : "Boundly");
    EXPECT_EQ(Store().saveGames.amountAdsCheck, std::string(control) == "BackButton" ? 2 : 1);
  }
}
