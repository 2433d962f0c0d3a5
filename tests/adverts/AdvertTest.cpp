/*
 * Checks when interstitial and rewarded adverts are requested, against a simulated network. In
 * manual mode the network holds each request until the test answers it, so Waiting() shows exactly
 * what the game has asked for. Tests of start-up switch to manual before the scene starts; the
 * others let start-up answer itself through StartReady and switch afterwards. After an answer a
 * frame is run, and then the waiting requests, the network's description and the log are compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "adverts/AdsCounter.h"
#include "adverts/AdsInitializer.h"
#include "adverts/AdvertFixture.h"
#include "adverts/InterstitialAdExample.h"
#include "adverts/RewardedAds.h"
#include "engine/ui/Text.h"
#include "scenes/AdvertBuilding.h"

using ::testing::HasSubstr;
using ::testing::Not;

class AdvertTest : public AdvertFixture {
 protected:
  AdvertObjects StartAdverts() {
    // The build function fills made by reference and stays registered after this call, so a test
    // that needs the scene again must come through here and not load it by name.
    AdvertObjects made{};
    Start([&](Scene& s) { made = AddAdvertObjects(s, ADS_TYPE::Runner); });
    return made;
  }
  // The scene's advert object with the service ready and both units loaded.
  AdvertObjects StartReady() {
    AdvertObjects made = StartAdverts();
    Frames(2);
    return made;
  }
  std::string Counter(const AdvertObjects& a) const { return a.counter->counterText->text; }
};

// A frame is 1/60 s: after 59 frames the label still shows 3, the 60th turns it to 2, the 180th to
// 0, and the 210th, at 3.5 s, asks for the show.
TEST_F(AdvertTest, CountdownShowsEachSecondAndAsksForTheShowAtThreeAndAHalf) {
  const AdvertObjects adverts = StartReady();
  network().SetManual(true);
  adverts.countdownView->SetActive(true);
  struct Step {
    int frames;  // since the view was switched on
    const char* text;
  };
  // The steps count from the switch-on, so each pass runs only the difference: from 59 to 60 one
  // frame, from 60 to 120 sixty. Step 0 checks the label before any frame has run.
  int at = 0;
  for (Step step : {Step{0, "3"}, Step{59, "3"}, Step{60, "2"}, Step{120, "1"}, Step{179, "1"},
                    Step{180, "0"}, Step{209, "0"}}) {
    Frames(step.frames - at);
    at = step.frames;
    EXPECT_EQ(Counter(adverts), step.text) << "after " << at << " frames";
    EXPECT_TRUE(adverts.countdownView->activeSelf()) << "after " << at << " frames";
  }
  // At 209 frames, just under 3.5 s, nothing may have been asked yet.
  EXPECT_EQ(Waiting(), "");
  Frames(1);  // 3.5 s
  EXPECT_EQ(Waiting(), "waiting show Interstitial_Android\n");
  // The show is still unanswered here, so the view closes on the request and not on the advert's
  // end.
  EXPECT_FALSE(adverts.countdownView->activeSelf());
  EXPECT_TRUE(tp.log().Contains("Showing Ad: Interstitial_Android"));

  adverts.countdownView->SetActive(true);  // each switch-on counts again
  EXPECT_EQ(Counter(adverts), "3");
}

TEST_F(AdvertTest, CountdownWithoutAnInterstitialStopsAfterZeroWithTheViewOn) {
  AdsCounter* counter = nullptr;
  Start([&](Scene& s) {
    GameObject* view = s.CreateObject("AdsView");
    // Inactive while it is put together, so that the countdown starts at the switch-on below, with
    // its label already set.
    view->SetActive(false);
    counter = view->AddComponent<AdsCounter>();
    counter->counterText = view->AddComponent<Text>();
  });
  counter->gameObject()->SetActive(true);
  // Four seconds, well past the 3.5 s at which the show would be asked.
  Frames(240);
  EXPECT_EQ(counter->counterText->text, "0");
  EXPECT_TRUE(counter->gameObject()->activeSelf());
  EXPECT_TRUE(tp.log().Contains("AdsCounter"));
  EXPECT_TRUE(tp.log().Contains("no InterstitialAdExample in the scene"));
}

TEST_F(AdvertTest, StartUpLoadsTheInterstitialThenTheRewardedUnitOnceReady) {
  // Manual before the scene starts, so that the initialisation request itself is held and no load
  // can come before its answer.
  network().SetManual(true);
  StartAdverts();
  EXPECT_EQ(Waiting(), "waiting init \"5580001\"\n");
  // No error stands for success; only after it do the two loads appear, the interstitial first.
  ASSERT_EQ(network().AnswerInitialization(std::nullopt), std::nullopt);
  Frames(1);
  EXPECT_EQ(Waiting(), "waiting load Interstitial_Android\nwaiting load Rewarded_Android\n");
  EXPECT_THAT(network().Describe(), HasSubstr("game \"5580001\" test"));
  const std::vector<std::string> lines = tp.log().TakeNew();
  EXPECT_EQ(lines, (std::vector<std::string>{"info: Loading Ad: Interstitial_Android",
                                             "info: Loading Ad: Rewarded_Android"}));
}

TEST_F(AdvertTest, AFailedInitialisationLogsOneLineAndLoadsNothing) {
  network().SetManual(true);
  StartAdverts();
  ASSERT_EQ(network().AnswerInitialization(AdsInitializationError::AdBlockerDetected, "blocked"),
            std::nullopt);
  // Back to automatic, so that a load wrongly asked for in the next two seconds would be answered
  // and show up in the network's description as loaded.
  network().SetManual(false);
  Frames(120);
  EXPECT_EQ(tp.log().TakeNew(),
            (std::vector<std::string>{
                "warning: Advert service initialisation failed: ad-blocker - blocked"}));
  EXPECT_EQ(Waiting(), "");
  EXPECT_THAT(network().Describe(), HasSubstr("loaded none"));
}

// Every answer that uses up or loses the interstitial asks for the next one at once, silently.
TEST_F(AdvertTest, InterstitialReloadsAfterEveryShowAnswerAndFailedLoad) {
  using Answer = SimulatedAdNetwork::ShowAnswer;
  struct Case {
    const char* name;
    std::function<void(SimulatedAdNetwork&)> answer;
  };
  const std::vector<Case> cases{
      {"completed",
       [](SimulatedAdNetwork& n) {
         n.AnswerShow(Answer::Complete, AdsShowCompletionState::Completed);
       }},
      {"skipped",
       [](SimulatedAdNetwork& n) {
         n.AnswerShow(Answer::Complete, AdsShowCompletionState::Skipped);
       }},
      {"other",
       [](SimulatedAdNetwork& n) {
         n.AnswerShow(Answer::Complete, AdsShowCompletionState::Other);
       }},
      {"show failed",
       [](SimulatedAdNetwork& n) {
         n.AnswerShow(Answer::Failure, {}, AdsShowError::NotReady, "not loaded");
       }},
  };
  // What the network looks like after the first case; the other three, the failed show included,
  // must leave it the same.
  std::string afterCompleted;
  for (const Case& c : cases) {
    const AdvertObjects adverts = StartReady();
    network().SetManual(true);
    // Drops the lines of start-up, which include the first load's, so that the comparison below
    // sees this show alone.
    tp.log().TakeNew();
    adverts.interstitial->ShowAd();
    ASSERT_EQ(network().AnswerShow(Answer::Start), std::nullopt);
    c.answer(network());
    Frames(1);
    EXPECT_EQ(Waiting(), "waiting load Interstitial_Android\n") << c.name;
    const std::string log = [&] {
      std::string all;
      for (const std::string& l : tp.log().TakeNew()) all += l + "\n";
      return all;
    }();
    // Just the show is logged: the reload, unlike the load at start-up, adds no line, and neither
    // does the failed show.
    EXPECT_EQ(log, "info: Showing Ad: Interstitial_Android\n") << c.name;
    // A skipped advert leaves the network as a completed one does.
    if (afterCompleted.empty()) afterCompleted = network().Describe();
    EXPECT_EQ(network().Describe(), afterCompleted) << c.name;

    // A failed load must ask again as well. The second answer is a success, which ends the chain
    // of requests.
    ASSERT_EQ(network().AnswerLoad(AdsLoadError::NoFill, "no fill"), std::nullopt);
    Frames(1);
    EXPECT_EQ(Waiting(), "waiting load Interstitial_Android\n") << c.name << ", then no fill";
    EXPECT_THAT(tp.log().TakeNew(), ::testing::IsEmpty());
    ASSERT_EQ(network().AnswerLoad(std::nullopt), std::nullopt);
    // The next pass builds the scene through StartReady, which needs a network that answers by
    // itself.
    network().SetManual(false);
  }
}

class AdvertOnPlatformTest : public AdvertFixture,
                             public ::testing::WithParamInterface<RuntimePlatform> {
 protected:
  // GetParam is static, so it can be called here before the WithParamInterface base is
  // constructed.
  AdvertOnPlatformTest() : AdvertFixture(GetParam()) {}
};

// Any platform but iOS takes the Android game and interstitial; Other is among the parameters to
// cover that fallback.
TEST_P(AdvertOnPlatformTest, IosPicksItsUnitsAndTheRewardedUnitIsAlwaysAndroid) {
  const bool ios = GetParam() == RuntimePlatform::IPhonePlayer;
  network().SetManual(true);
  AdvertObjects adverts{};
  Start([&](Scene& s) { adverts = AddAdvertObjects(s, ADS_TYPE::Main); });
  // The game id is already chosen when the scene has started, while the initialisation still waits
  // for its answer.
  EXPECT_EQ(adverts.initializer->_gameId, ios ? "5580000" : "5580001");
  ASSERT_EQ(network().AnswerInitialization(std::nullopt), std::nullopt);
  Frames(1);
  EXPECT_EQ(Waiting(), ios ? "waiting load Interstitial_iOS\nwaiting load Rewarded_Android\n"
                           : "waiting load Interstitial_Android\nwaiting load Rewarded_Android\n");
}

INSTANTIATE_TEST_SUITE_P(Platforms, AdvertOnPlatformTest,
                         ::testing::Values(RuntimePlatform::Android, RuntimePlatform::IPhonePlayer,
                                           RuntimePlatform::Other));
