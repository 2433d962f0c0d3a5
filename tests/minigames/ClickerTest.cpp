/*
 * Plays the clicker game through taps on its real button and checks the jar's level, the
 * countdown, the payout and the saved statistics. Start builds a fresh platform and engine and
 * registers a scene with a single jar; Reload loads that scene again on the same files and looks
 * the manager up anew. Tap goes through the input, while WinWith takes a short cut by setting the
 * level and the clock and then calling OnClicked. Tests that compare the record after Reload are
 * checking what reached the file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/SeededRandom.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/ClickerManager.h"
#include "minigames/Jar.h"
#include "scenes/ClickerScene.h"
#include "scenes/Scenes.h"
#include "state/SaveData.h"
#include "support/TestPlatform.h"

// The clicker scene as the game builds it, with its one jar of the given step and time limit
// (the scene's first look), played through the normal input path on scene time.
class ClickerTest : public ::testing::Test {
 protected:
  void Start(std::uint64_t seed = 1, float step = 0.02f, float seconds = 10) {
    engine.reset();  // before the platform it runs on
    tp = std::make_unique<TestPlatform>(
        HeadlessPlatformOptions{.seed = seed, .assetsDir = MISTMARKET_ASSETS});
    engine = std::make_unique<Engine>(tp->platform());
    RegisterScenes(*engine);
    // The builder runs at every load and holds step and seconds by value, so the jar keeps these
    // settings after each Reload.
    engine->RegisterScene("OneJar", [step, seconds](Scene& s) {
      BuildClickerScene(s);
      auto* manager = s.FindObjectOfType<ClickerManager>();
      // With one entry left, the jar in play is the one changed here, whatever the random source
      // gives.
      manager->jars.resize(1);
      Jar* jar = manager->jars[0]->GetComponent<Jar>();
      jar->step = step;
      jar->timer = seconds;
    });
    Reload();
  }
  // Loads the scene again, as playing again does: its store reads the file.
  void Reload() {
    ASSERT_TRUE(engine->LoadSceneNow("OneJar"));
    clicker = engine->scene()->FindObjectOfType<ClickerManager>();
    ASSERT_NE(clicker, nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60);
  }
  // A player's tap on the screen's tap button: a press, and a release a frame later.
  void Tap() {
    // The press and the release take a frame each, so 52 taps last 104 frames, about 1.7 s, well
    // inside the 10 s limit.
    const Vector2 at = *engine->scene()->ScreenPointOf(*clicker->button->gameObject());
    engine->input().Press(at);
    Frames(1);
    engine->input().Release(at);
    Frames(1);
  }
  float Level() const { return clicker->jarSelect->transform().localScale().y; }
  // This is the live record: a change made through it stays in memory until the store saves, and a
  // copy is needed to compare before and after.
  SaveGame& Record() const { return clicker->data->saveGames; }
  // Wins at once from the first tap, with secondsLeft on the clock.
  void WinWith(float secondsLeft) {
    Tap();
    // Set after the tap, whose two frames may already have used up some of the clock. No frame
    // runs from here to OnClicked, so 3.25 s left of 10 gives exactly 6.75 s played.
    clicker->timer = secondsLeft;
    Vector3 full = clicker->jarSelect->transform().localScale();
    full.y = 1.5f;
    clicker->jarSelect->transform().SetLocalScale(full);
    clicker->OnClicked();
  }

  std::unique_ptr<TestPlatform> tp;
  std::unique_ptr<Engine> engine;
  ClickerManager* clicker = nullptr;
};

TEST_F(ClickerTest, TheDefaultStepTakesFiftyTwoTapsTheFirstIncluded) {
  Start();
  EXPECT_EQ(Level(), 0);
  for (int i = 0; i < 50; ++i) Tap();
  EXPECT_LT(Level(), 1);
  Tap();
  EXPECT_GT(Level(), 1);
  // The win is not declared by the tap that lifts the level past 1 but by the next one: below 1
  // after 50 taps, above it after 51, won at the 52nd.
  EXPECT_FALSE(clicker->wonPanel->activeSelf());
  Tap();
  EXPECT_TRUE(clicker->wonPanel->activeSelf());
  EXPECT_FALSE(clicker->button->interactable);
  EXPECT_EQ(tp->headless.vibration().count(), 1);
}

TEST_F(ClickerTest, NoCountdownBeforeTheFirstTapThenItRunsAndALossRefusesTaps) {
  Start();
  // Half a minute is three times the limit, so a clock running before the first tap would have
  // ended the game.
  Frames(60 * 30);
  EXPECT_FLOAT_EQ(clicker->timer, 10);
  EXPECT_FALSE(clicker->timerText->gameObject()->activeSelf());
  EXPECT_EQ(clicker->timerText->text, "10");
  EXPECT_TRUE(clicker->textToStart->activeSelf());

  const SaveGame before = Record();
  Tap();
  EXPECT_FALSE(clicker->textToStart->activeSelf());
  EXPECT_TRUE(clicker->music->GetComponent<AudioSource>()->isPlaying());
  Frames(60 * 5);
  // The tap's two frames and these 300 make at most 302, or 5.03 s, which leaves about 4.97 and
  // stays within the tolerance.
  EXPECT_NEAR(clicker->timer, 5, 0.05f);
  EXPECT_FALSE(clicker->losePanel->activeSelf());
  // The extra frame, with those of the tap, takes the total past the 600 frames that make up 10 s.
  Frames(60 * 5 + 1);
  EXPECT_TRUE(clicker->losePanel->activeSelf());
  EXPECT_EQ(clicker->timerText->text, "0.00");
  const float level = Level();
  Tap();
  EXPECT_EQ(Level(), level);
  Frames(60);
  EXPECT_EQ(clicker->timerText->text, "0.00");
  // A loss counts the game and nothing else.
  SaveGame expected = before;
  expected.clicker.amountGame += 1;
  EXPECT_EQ(Record(), expected);
  EXPECT_EQ(clicker->countMoney, 0);
}

TEST_F(ClickerTest, AWinPaysCountsAndIsWrittenAtOnce) {
  Start();
  const SaveGame before = Record();
  WinWith(3.25f);
  const std::int32_t paid = clicker->countMoney;
  EXPECT_EQ(clicker->countMoneyText->text, "+" + std::to_string(paid));
  SaveGame expected = before;
  expected.money += paid;
  expected.clicker = {
      .amountBottle = 1, .amountCoin = paid, .amountTime = 6.75f, .amountWin = 1, .amountGame = 1};
  EXPECT_EQ(Record(), expected);
  // The test never calls Save here, so the record read back is equal only if the win wrote it.
  Reload();
  EXPECT_EQ(Record(), expected);
}

TEST_F(ClickerTest, TheBestTimeIsTheShortestWin) {
  struct Case {
    float stored, secondsLeft, kept;
  };
  // A stored 0 means no win yet, so 6.75 replaces it although it is larger. After that the smaller
  // time stays: 3 s left means 7 s played, which does not beat 6.75, while 4 s left means 6 s,
  // which does.
  for (Case c : {Case{0, 3.25f, 6.75f}, Case{8, 3.25f, 6.75f}, Case{6.75f, 3, 6.75f},
                 Case{6.75f, 3.25f, 6.75f}, Case{6.75f, 4, 6}}) {
    Start();
    Record().clicker.amountTime = c.stored;
    WinWith(c.secondsLeft);
    EXPECT_FLOAT_EQ(Record().clicker.amountTime, c.kept) << c.stored << " " << c.secondsLeft;
  }
}

TEST_F(ClickerTest, AWinPaysFiftyToNinetyNine) {
  Start();
  Random* seeded = tp->platform().random;
  std::set<std::int32_t> paid;
  // The amount is drawn from the random source, so many seeds are tried until both ends of the
  // range, 50 and 99, have turned up.
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    SeededRandom random(seed);
    tp->platform().random = &random;
    Reload();
    WinWith(5);
    paid.insert(clicker->countMoney);
  }
  // The sources made in the loop are gone by now, so the platform must point at its own again
  // before anything else draws from it.
  tp->platform().random = seeded;
  EXPECT_EQ(*paid.begin(), 50);
  EXPECT_EQ(*paid.rbegin(), 99);
}

TEST_F(ClickerTest, MusicSwitchedOffHidesItsHolderAndTheFirstTapPlaysNone) {
  Start();
  Record().music = false;
  // Reload brings a new store that reads the file, so the changed flag has to be saved first.
  ASSERT_TRUE(clicker->data->Save());
  Reload();
  EXPECT_FALSE(clicker->music->activeSelf());
  EXPECT_TRUE(clicker->sound->activeSelf());
  Tap();
  EXPECT_FALSE(clicker->music->GetComponent<AudioSource>()->isPlaying());
  EXPECT_TRUE(clicker->isTimed);
}
