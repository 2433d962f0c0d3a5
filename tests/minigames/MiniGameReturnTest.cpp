#include <gtest/gtest.h>

#include <cerrno>

#include "minigames/MiniGameReturn.h"
#include "state/FaultyFiles.h"
#include "state/SaveStoreFixture.h"

// The return rule of the mini-games, on a real store and scene changes of the engine.
class MiniGameReturnTest : public SaveStoreFixture {
 protected:
  MiniGameReturnTest() {
    // The target scene has a SaveData of its own, so the counter can be read after the change.
    engine->RegisterScene("Boundly",
                          [](Scene& s) { s.CreateObject("Store")->AddComponent<SaveData>(); });
  }
  // One press of a back control; true when the scene changed.
  bool Press(SaveData& store, GameObject& view) {
    bool asked = MiniGameReturn::CheckAds(store, store, view, "Boundly");
    engine->Frame(1.0 / 60.0);
    return asked;
  }
};

TEST_F(MiniGameReturnTest, FivePressesChangeTheSceneTheSixthShowsTheAdvertView) {
  for (int press = 1; press <= 7; ++press) {
    SaveData* store = engine->scene() ? engine->scene()->FindObjectOfType<SaveData>() : nullptr;
    if (!store) store = StartScene();
    GameObject* view = engine->scene()->CreateObject("AdsView");
    view->SetActive(false);
    bool changed = Press(*store, *view);
    // Presses 1 to 5 raise the counter to 5 and change the scene. The sixth finds 5, resets it to
    // 0 and stays, and the seventh counts from 1 again.
    EXPECT_EQ(changed, press != 6) << "press " << press;
    if (press == 6) {
      // The old view and store can still be read here because this press leaves the scene in
      // place.
      EXPECT_TRUE(view->activeSelf());
      EXPECT_EQ(store->saveGames.amountAdsCheck, 0);
    }
    SaveData* now = engine->scene()->FindObjectOfType<SaveData>();
    EXPECT_EQ(now->saveGames.amountAdsCheck, press < 6 ? press : press - 6) << "press " << press;
  }
}

TEST_F(MiniGameReturnTest, TheCounterIsReadFromTheFileAndOddValuesAreSafe) {
  struct Case {
    std::int32_t saved;
    bool changes;
    std::int32_t after;
  };
  // The limit is a threshold, not an exact match: 40 shows the advert just as 5 does. A negative
  // count simply goes up by one, from -3 to -2.
  for (Case c : {Case{5, false, 0}, Case{40, false, 0}, Case{-3, true, -2}, Case{4, true, 5}}) {
    SaveGame record;
    record.amountAdsCheck = c.saved;
    SaveData* store = StartScene(record);
    store->saveGames.amountAdsCheck = c.saved;
    ASSERT_TRUE(store->Save());
    store = StartScene();  // a restart of the game reads the counter back
    GameObject* view = engine->scene()->CreateObject("AdsView");
    view->SetActive(false);
    EXPECT_EQ(Press(*store, *view), c.changes) << c.saved;
    EXPECT_EQ(engine->scene()->FindObjectOfType<SaveData>()->saveGames.amountAdsCheck, c.after)
        << c.saved;
  }
}

// A full disk does not trap the player on the result screen: each press goes through, the counter
// goes on in memory from scene to scene, and the first save that works writes it.
TEST_F(MiniGameReturnTest, PressesGoThroughWhileSavesFailAndTheCounterIsWrittenLater) {
  StartScene();
  FaultyFiles::failSyncWith = ENOSPC;
  for (int press = 1; press <= 3; ++press) {
    SaveData* store = engine->scene()->FindObjectOfType<SaveData>();
    GameObject* view = engine->scene()->CreateObject("AdsView");
    EXPECT_TRUE(Press(*store, *view)) << "press " << press;
    EXPECT_EQ(engine->scene()->FindObjectOfType<SaveData>()->saveGames.amountAdsCheck, press);
  }
  EXPECT_EQ(Parse(File())->amountAdsCheck, 0);
  FaultyFiles::failSyncWith = 0;
  SaveData* store = engine->scene()->FindObjectOfType<SaveData>();
  GameObject* view = engine->scene()->CreateObject("AdsView");
  EXPECT_TRUE(Press(*store, *view));
  EXPECT_EQ(Parse(File())->amountAdsCheck, 4);
}

TEST(MiniGameSoundSwitches, HideTheHoldersOfSwitchedOffSound) {
  MemoryLog log;  // a scene needs one
  Platform platform;
  platform.log = &log;
  // Declared last and so destroyed first, which keeps the log and the platform alive for as long
  // as the engine uses them.
  Engine engine(platform);
  engine.RegisterScene("S", [](Scene&) {});
  engine.LoadSceneNow("S");
  GameObject* music = engine.scene()->CreateObject("music");
  GameObject* sound = engine.scene()->CreateObject("sound");
  SaveGame record;
  // The two flags differ, so holders mixed up with each other would fail both checks.
  record.music = false;
  record.sound = true;
  MiniGameReturn::ApplySoundSwitches(record, music, sound);
  EXPECT_FALSE(music->activeSelf());
  EXPECT_TRUE(sound->activeSelf());
}
