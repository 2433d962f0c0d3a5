#include <cerrno>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "menu/MenuSceneFixture.h"
#include "state/FaultyFiles.h"

// The player is told when the game is not being saved, once for a run of failed saves, and
// once when a save works again; the game goes on meanwhile, across scene changes.
class SaveNoticeTest : public MenuSceneFixture {
 protected:
  ~SaveNoticeTest() override { FaultyFiles::failSyncWith = 0; }
  GameObject& Banner() { return At("SaveNoticeCanvas/SaveNotice"); }
  std::string Shown() {
    return Banner().activeInHierarchy()
               ? Banner().transform().Find("Label")->gameObject()->GetComponent<Text>()->text
               : "";
  }
};

TEST_F(SaveNoticeTest, AFailingSaveIsToldOnceAndTheFirstThatWorksAgainToo) {
  StartPastLoading();
  EXPECT_EQ(Shown(), "");

  struct Case {
    int error;
    const char* text;
  };
  for (const Case c : {Case{ENOSPC, "The game could not be saved: the disk is full"},
                       Case{EIO, "The game could not be saved"}}) {
    SCOPED_TRACE(c.text);
    const std::string onDisk = FileText();
    FaultyFiles::failSyncWith = c.error;
    store().saveGames.money += 100;
    EXPECT_FALSE(store().Save());
    Frames(1);
    EXPECT_EQ(Shown(), c.text);
    Seconds(2);
    store().saveGames.money += 1;
    EXPECT_FALSE(store().Save());
    Seconds(2.1);
    EXPECT_EQ(Shown(), "") << "told once, for a few seconds";

    // A scene change goes on with the game in memory, not the older file, and tells nothing new.
    const SaveGame played = store().saveGames;
    Start();
    Frames(1);
    EXPECT_EQ(store().saveGames, played);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(FileText(), onDisk);

    FaultyFiles::failSyncWith = 0;
    store().saveGames.money += 1;
    EXPECT_TRUE(store().Save());
    EXPECT_NE(FileText(), onDisk);
    Frames(1);
    EXPECT_EQ(Shown(), "Saved");
    Seconds(2.1);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(store().Save());
    Frames(1);
    EXPECT_EQ(Shown(), "") << "a save that works after one that worked tells nothing";
  }
}

// Readable on a phone in every language: body text of at least 40 canvas units, over the game.
TEST_F(SaveNoticeTest, TheBannerIsBodyTextOverThePanels) {
  Start();
  const Text* label = Banner().transform().Find("Label")->gameObject()->GetComponent<Text>();
  EXPECT_GE(label->fontSize, 40);
  EXPECT_GT(At("SaveNoticeCanvas").GetComponent<Canvas>()->sortingOrder,
            At("Canvas").GetComponent<Canvas>()->sortingOrder);
}
