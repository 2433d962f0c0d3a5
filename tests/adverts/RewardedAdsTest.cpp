/*
 * Follows a rewarded advert from the request to its payout in the scenes the game builds, and in a
 * bare one that lacks what a payout needs. Each test loads a scene while the network answers by
 * itself, switches it to manual, and lets Watch play one show to a chosen end. The result is then
 * compared in the places it must reach or leave alone: the record in memory, the file, the labels
 * and the next load request. Loops switch back to automatic before the next scene is loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "adverts/AdvertFixture.h"
#include "adverts/RewardedAds.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "minigames/ClickerManager.h"
#include "minigames/ManagerSkyflit.h"
#include "minigames/Player.h"
#include "scenes/AdvertBuilding.h"
#include "scenes/Scenes.h"
#include "state/SaveData.h"
#include "state/SaveJson.h"
#include "state/UpdateUI.h"

using ::testing::HasSubstr;

// The main scene as the game builds it, its rewarded wrapper shown and answered by the test.
class RewardedAdsTest : public AdvertFixture {
 protected:
  // The real scenes need the game's assets, hence the directory. The base has made the engine by
  // the time the body registers them.
  RewardedAdsTest() : AdvertFixture(RuntimePlatform::Android, MISTMARKET_ASSETS) {
    RegisterScenes(*engine);
  }
  RewardedAds& StartMain() {
    engine->LoadSceneNow("MainScene");
    Frames(2);  // the service ready, both units loaded
    network().SetManual(true);
    tp.log().TakeNew();
    return *engine->scene()->FindObjectOfType<RewardedAds>();
  }
  // A rewarded show that starts and then ends as state.
  void Watch(RewardedAds& rewarded, AdsShowCompletionState state) {
    // In manual mode the show waits, so it is answered in two steps, the start and then the end;
    // the frame lets the result take effect. A failed ASSERT here ends Watch only, not the test
    // that called it.
    rewarded.ShowAd();
    ASSERT_EQ(network().AnswerShow(SimulatedAdNetwork::ShowAnswer::Start), std::nullopt);
    ASSERT_EQ(network().AnswerShow(SimulatedAdNetwork::ShowAnswer::Complete, state), std::nullopt);
    Frames(1);
  }
  // A reference to the live record of the scene now loaded; a test that compares before and after
  // must copy the value first.
  SaveGame& record() { return engine->scene()->FindObjectOfType<SaveData>()->saveGames; }
  // Reads the file afresh with the game's own reader. The file must exist and be readable, since
  // the result is dereferenced unchecked.
  SaveGame OnDisk() {
    std::ifstream in(tp.dir.path() / SaveData::kFileName);
    std::stringstream text;
    text << in.rdbuf();
    return *SaveGameFromJson(text.str(), nullptr);
  }
  // Popups are counted as the children of the event manager's parentInfo.
  int Popups() {
    return engine->scene()->FindObjectOfType<EventManager>()->parentInfo->transform().childCount();
  }
  std::string MoneyShown() { return engine->scene()->FindObjectOfType<UpdateUI>()->_money->text; }
};

TEST_F(RewardedAdsTest, MainScenePaysThreeHundredOnceWithOnePopupAndSaves) {
  RewardedAds& rewarded = StartMain();
  GameObject& panel = *rewarded.donateObject;
  // Opened first, so that its closing by the payout can be seen.
  panel.SetActive(true);
  const std::int32_t before = record().money;
  Watch(rewarded, AdsShowCompletionState::Completed);
  // The same sum must arrive in the record, in the file and on the label; a payout that skipped
  // the save or the refresh would pass only the first check.
  EXPECT_EQ(record().money, before + 300);
  EXPECT_EQ(OnDisk().money, before + 300);
  EXPECT_EQ(MoneyShown(), std::to_string(before + 300));
  EXPECT_EQ(Popups(), 1);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(Waiting(), "waiting load Rewarded_Android\n");
}

// Nothing is paid, and the next advert is loaded all the same.
TEST_F(RewardedAdsTest, ASkippedShowOrARunnerPaysNothing) {
  struct Case {
    const char* name;
    ADS_TYPE type;
    AdsShowCompletionState state;
  };
  // The first two cases differ from a paid show in how it ended, the third only in the wrapper's
  // type: a completed show of type Runner earns nothing.
  for (const Case& c : {Case{"skipped", ADS_TYPE::Main, AdsShowCompletionState::Skipped},
                        Case{"other", ADS_TYPE::Main, AdsShowCompletionState::Other},
                        Case{"runner", ADS_TYPE::Runner, AdsShowCompletionState::Completed}}) {
    RewardedAds& rewarded = StartMain();
    rewarded.type = c.type;
    rewarded.donateObject->SetActive(true);
    // The whole record is kept and compared, so a change to any member fails the test, not just
    // one to the money.
    const SaveGame before = OnDisk();
    Watch(rewarded, c.state);
    EXPECT_EQ(record().money, before.money) << c.name;
    EXPECT_EQ(OnDisk(), before) << c.name;
    EXPECT_EQ(Popups(), 0) << c.name;
    EXPECT_TRUE(rewarded.donateObject->activeSelf()) << c.name;
    EXPECT_EQ(Waiting(), "waiting load Rewarded_Android\n") << c.name;
    network().SetManual(false);
  }
}

// No mini-game manager is in the scene, or no way to read one set: a configuration error stops
// the payout before anything changes, and this answer loads nothing.
TEST_F(RewardedAdsTest, AMiniGamePayoutWithoutItsManagerStopsBeforeAnyChange) {
  struct Case {
    ADS_TYPE type;
    bool earningsSet;
    const char* error;
  };
  for (const Case& c : {Case{ADS_TYPE::Clicker, true, "no ClickerManager in the scene"},
                        Case{ADS_TYPE::Skyflit, true, "no ManagerSkyflit in the scene"},
                        Case{ADS_TYPE::Jump, true, "no Player in the scene"},
                        Case{ADS_TYPE::Clicker, false, "no finished game's earnings set"}}) {
    // The build function takes its own copy of the case, since the engine keeps it beyond this
    // statement; registering the name again in each pass replaces the scene's content.
    engine->RegisterScene("MiniGame", [c](Scene& s) {
      s.CreateObject("GameState")->AddComponent<SaveData>();
      GameObject* canvas = s.CreateObject("Canvas");
      const AdvertObjects adverts = AddAdvertObjects(s, c.type);
      adverts.rewarded->text = canvas->AddComponent<Text>();
      adverts.rewarded->text->text = "+40";
      adverts.rewarded->buttonBonus = s.CreateObject("BonusButton");
      // This scene has no ClickerManager either, yet the expected error is the missing earnings:
      // they are checked before any manager is looked for.
      if (!c.earningsSet) adverts.rewarded->finishedGameEarnings = nullptr;
    });
    engine->LoadSceneNow("MiniGame");
    Frames(2);
    network().SetManual(true);
    RewardedAds& rewarded = *engine->scene()->FindObjectOfType<RewardedAds>();
    const SaveGame before = OnDisk();
    tp.log().TakeNew();
    Watch(rewarded, AdsShowCompletionState::Completed);
    EXPECT_EQ(OnDisk(), before) << c.error;
    EXPECT_EQ(record().money, before.money) << c.error;
    EXPECT_EQ(rewarded.text->text, "+40") << c.error;
    // Hidden since the show was asked; only a failed show gives it back.
    EXPECT_FALSE(rewarded.buttonBonus->activeSelf()) << c.error;
    // Unlike a skipped show, a payout stopped by this error asks for no new advert.
    EXPECT_EQ(Waiting(), "") << c.error;
    const std::vector<std::string> lines = tp.log().TakeNew();
    // One line has to carry all three parts: the method, what is missing and what it was needed
    // for.
    ASSERT_EQ(lines.size(), 1u) << c.error;
    EXPECT_THAT(lines[0], HasSubstr("RewardedAds.OnShowComplete")) << c.error;
    EXPECT_THAT(lines[0], HasSubstr(c.error)) << c.error;
    EXPECT_THAT(lines[0], HasSubstr("for a rewarded payout")) << c.error;
    network().SetManual(false);
  }
}

// In each mini-game as the game builds it, the bonus pays what the finished game earned once more:
// the label shows the doubled total, the bonus button hides, the file is written.
TEST_F(RewardedAdsTest, AMiniGameBonusDoublesWhatItsGameEarned) {
  struct Case {
    const char* scene;
    std::int32_t earned;
    const char* shown;
  };
  // With 25 earned the label shows 25 + 25 as +50, while the record gains only 25. The zero case
  // still has to hide the button and load the next advert.
  for (const Case& c :
       {Case{"ClickerScene", 25, "+50"}, Case{"Skyflit", 40, "+80"}, Case{"Boundly", 0, "+0"}}) {
    engine->LoadSceneNow(c.scene);
    Frames(2);
    network().SetManual(true);
    Scene& s = *engine->scene();
    // Each scene has its own manager, so the earnings go to whichever of the three is found.
    if (auto* clicker = s.FindObjectOfType<ClickerManager>()) clicker->countMoney = c.earned;
    if (auto* flight = s.FindObjectOfType<ManagerSkyflit>()) flight->money = c.earned;
    if (auto* player = s.FindObjectOfType<Player>()) player->score = c.earned;
    RewardedAds& rewarded = *s.FindObjectOfType<RewardedAds>();
    rewarded.buttonBonus->SetActive(true);
    // Taken after the earnings are set: they are not in the record yet, and the payout alone
    // accounts for the difference.
    const std::int32_t before = record().money;
    Watch(rewarded, AdsShowCompletionState::Completed);
    EXPECT_EQ(record().money, before + c.earned) << c.scene;
    EXPECT_EQ(OnDisk().money, before + c.earned) << c.scene;
    EXPECT_EQ(rewarded.text->text, c.shown) << c.scene;
    EXPECT_FALSE(rewarded.buttonBonus->activeSelf()) << c.scene;
    EXPECT_EQ(Waiting(), "waiting load Rewarded_Android\n") << c.scene;
    network().SetManual(false);
  }
}
