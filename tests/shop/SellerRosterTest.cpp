/*
 * Opens the shop on records that own different sellers and goes through preview, purchase and
 * choice. A tap on a card puts a figure into the preview and sets the one action button for that
 * seller: a price to buy, Select for an owned one, hidden for the chosen one. Purchases and
 * choices go into characterSaves, and a choice also replaces the figure behind the counter.
 * Replaced figures last until the frame ends, which the helpers allow for.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "sellers/CharacterInfo.h"
#include "shop/ShopFixture.h"

// Three sellers, in this order: Alex (free), Bryan (100) and Zed (50, a key of neither named
// row of the placement table); each with a preview model and a shop-floor figure.
class SellerRosterTest : public ShopFixture {
 protected:
  SellerRosterTest() {
    // The seller's key is also the key of its text, so the text shown on a card is found by the
    // same string that the save stores.
    Texts(std::string(kShopTexts) + "," +
          R"({"key":"SelectSeller_Button","value":"Select"},)"
          R"({"key":"HeroDescription_Alex","value":"Alex, kind"},)"
          R"({"key":"HeroDescription_Bryan","value":"Bryan, calm"},)"
          R"({"key":"Zed","value":"Zed, quick"})");
    Seller("A", "HeroDescription_Alex", 0);
    Seller("B", "HeroDescription_Bryan", 100);
    Seller("C", "Zed", 50);
  }
  void Seller(const std::string& file, const std::string& key, int price) {
    const std::string info = R"({"type":"CharacterInfo","key":")" + key + R"(","panel":"card_)" +
                             file + R"(","amount":)" + std::to_string(price) + "}";
    // The same description goes into both folders under one file name, so the preview and the
    // figure behind the counter share the key and the name A, B or C.
    for (const char* folder : {"Skins", "MainSckins"}) {
      Write(std::string("Resources/") + folder + "/" + file + ".json",
            R"({"components":[)" + info + R"(],"children":[{"name":"Head"}]})");
    }
  }

  // The record owns the sellers named, the one marked true chosen.
  static SaveGame Owning(std::vector<std::pair<std::string, bool>> owned, int money = 0) {
    SaveGame record;
    record.money = money;
    // Entries keep the order given, so back() in the tests means the seller named last, or one
    // bought afterwards.
    for (const auto& [key, chosen] : owned) {
      record.characterSaves.emplace_back(key);
      record.characterSaves.back().isSelect = chosen;
    }
    return record;
  }
  static SaveGame AlexChosen(int money = 0) {
    return Owning({{"HeroDescription_Alex", true}}, money);
  }

  // Cards stand in the order of the sellers: 0 is Alex, 1 Bryan and 2 Zed.
  void TapCard(int index) {
    shop()
        ->characterPanel->transform()
        .GetChild(index)
        ->gameObject()
        ->GetComponent<Button>()
        ->Tap();
  }
  void TapAction() { shop()->characterButton->Tap(); }
  std::string Label() const {
    return shop()
        ->characterButton->transform()
        .GetChild(0)
        ->gameObject()
        ->GetComponent<Text>()
        ->text;
  }
  GameObject* Previewed() const {
    const Transform& spawn = shop()->parentCharacterSpawn->transform();
    // The last child is the newest preview; an earlier one may still be in front of it until its
    // frame ends. Null when there is none.
    return spawn.childCount() ? spawn.GetChild(spawn.childCount() - 1)->gameObject() : nullptr;
  }
  // The figures behind the counter that are not on their way out.
  std::vector<GameObject*> Standing() const {
    std::vector<GameObject*> standing;
    const Transform& stand = shop()->mainMenuCharacter->transform();
    for (int i = 0; i < stand.childCount(); ++i) {
      if (!stand.GetChild(i)->gameObject()->destroyPending())
        standing.push_back(stand.GetChild(i)->gameObject());
    }
    return standing;
  }
  int Chosen() const {
    int n = 0;
    // A bool adds as 0 or 1, so the sum is the number of chosen entries; after a choice it has to
    // be exactly 1.
    for (const CharacterSave& e : store().saveGames.characterSaves) n += e.isSelect;
    return n;
  }
};

TEST_F(SellerRosterTest, OpeningBuildsACardPerSellerThatOpensItsPreview) {
  ShopManager& manager = Open(AlexChosen());
  ASSERT_EQ(manager.characterPanel->transform().childCount(), 3);
  const GameObject* bryan = manager.characterPanel->transform().GetChild(1)->gameObject();
  EXPECT_EQ(bryan->transform().Find("Portrait")->gameObject()->GetComponent<Image>()->sprite,
            "card_B");
  EXPECT_EQ(bryan->transform().GetChild(0)->gameObject()->GetComponent<Text>()->text,
            "Bryan, calm");
  EXPECT_EQ(bryan->transform().localScale(), (Vector3{9, 9, 9}));

  TapCard(1);
  EXPECT_TRUE(manager.backCharacterPanel->activeSelf());
  EXPECT_EQ(Plays("SelectSeller"), 1);
  ASSERT_TRUE(Previewed());
  EXPECT_EQ(Previewed()->name, "B");
  // Position and scale come from the placement row for Bryan's key; compare Zed, who gets z -440
  // from the last row.
  EXPECT_EQ(Previewed()->transform().localPosition(), (Vector3{0, -720.2f, -3577}));
  EXPECT_EQ(Previewed()->transform().localScale(), (Vector3{9246, 9246, 9246}));
  EXPECT_EQ(Label(), "100");
  EXPECT_TRUE(manager.iconMoney->activeSelf());
  EXPECT_TRUE(manager.characterButton->gameObject()->activeSelf());
}

TEST_F(SellerRosterTest, BuyingTakesMoreMoneyThanThePrice) {
  struct Case {
    int money;
    bool bought;
  };
  // The price is 100 and the comparison is strict: with 100 nothing is bought, with 101 the seller
  // is bought and 1 is left.
  for (const Case& c : {Case{100, false}, Case{101, true}}) {
    SCOPED_TRACE(c.money);
    // Forgets the sounds of the case before, so that one BuySeller is expected in both.
    audio.Clear();
    ShopManager& manager = Open(AlexChosen(c.money));
    TapCard(1);
    TapAction();
    EXPECT_EQ(store().saveGames.characterSaves.size(), c.bought ? 2u : 1u);
    EXPECT_EQ(store().saveGames.money, c.bought ? 1 : 100);
    EXPECT_EQ(Label(), c.bought ? "Select" : "100");
    EXPECT_EQ(manager.iconMoney->activeSelf(), !c.bought);
    EXPECT_EQ(SaveFile().find("Bryan") != std::string::npos, c.bought);
    // The buy button sounds whether or not the purchase goes through.
    EXPECT_EQ(Plays("BuySeller"), 1);
  }
  // The record of the last case is still loaded, the one with the purchase: a bought seller is
  // owned but not yet chosen.
  EXPECT_FALSE(store().saveGames.characterSaves.back().isSelect);
}

TEST_F(SellerRosterTest, BuyThenSelectInOnePreviewReplacesTheSellerBehindTheCounter) {
  ShopManager& manager = Open(AlexChosen(500));
  ASSERT_EQ(Standing().size(), 1u);
  // A Ref turns empty when its object is destroyed, so it can still be tested after the frame; a
  // plain pointer would dangle by then.
  const Ref<GameObject> alex = Standing().front();
  TapCard(1);
  // The first tap buys; the button then has to change its action in the open preview, so that the
  // second tap selects instead of buying again.
  TapAction();
  TapAction();
  EXPECT_FALSE(manager.characterButton->gameObject()->activeSelf());
  EXPECT_TRUE(manager.backCharacterPanel->activeSelf()) << "the preview stays open";
  EXPECT_EQ(Chosen(), 1);
  EXPECT_TRUE(store().saveGames.characterSaves.back().isSelect);
  EXPECT_NE(SaveFile().find(R"({"key":"HeroDescription_Bryan","isSelect":true})"),
            std::string::npos);
  ASSERT_EQ(Standing().size(), 1u);
  const GameObject* bryan = Standing().front();
  EXPECT_EQ(bryan->name, "B");
  EXPECT_EQ(bryan->transform().localPosition(), (Vector3{0, 0, 34.6f}));
  EXPECT_EQ(bryan->transform().localScale(), (Vector3{389, 389, 389}));
  // The figure behind the counter must be on the default layer.
  EXPECT_EQ(bryan->layer, LayerMask::kDefault);
  Frames(1);
  EXPECT_FALSE(alex) << "Alex has left";
  // 500 - 100 = 400: buying is paid once and selecting costs nothing.
  EXPECT_EQ(store().saveGames.money, 400);
}

TEST_F(SellerRosterTest, TheChosenSellerShowsNoButtonAndAnOwnedOneSelectsByTheLastRow) {
  // Zed's key has no row of its own in the placement table, so the last row places the figure in
  // the preview and behind the counter.
  ShopManager& manager = Open(Owning({{"HeroDescription_Alex", true}, {"Zed", false}}));
  TapCard(0);
  EXPECT_FALSE(manager.characterButton->gameObject()->activeSelf());
  manager.CloseCharacter();

  TapCard(2);
  EXPECT_TRUE(manager.characterButton->gameObject()->activeSelf());
  EXPECT_EQ(Label(), "Select");
  EXPECT_FALSE(manager.iconMoney->activeSelf());
  EXPECT_EQ(Previewed()->transform().localPosition(), (Vector3{0, -720.2f, -440}));
  EXPECT_EQ(Previewed()->transform().localScale().x, 9246);
  // The tap on a card plays SelectSeller too, so the count starts afresh before the action button
  // is tapped.
  audio.Clear();
  TapAction();
  EXPECT_EQ(Plays("SelectSeller"), 1);
  EXPECT_EQ(Chosen(), 1);
  EXPECT_TRUE(store().saveGames.characterSaves.back().isSelect);
  ASSERT_EQ(Standing().size(), 1u);
  EXPECT_EQ(Standing().front()->name, "C");
  EXPECT_EQ(Standing().front()->transform().localPosition(), (Vector3{0, 0, 0}));
  EXPECT_EQ(Standing().front()->transform().localScale().x, 389);
}

// Only a hand-edited save chooses two; after a choice the chosen seller alone stands.
TEST_F(SellerRosterTest, AChoiceLeavesTheChosenSellerAloneWhenTheSaveChoseTwo) {
  Open(Owning({{"HeroDescription_Alex", true}, {"HeroDescription_Bryan", true}, {"Zed", false}}));
  // Each chosen entry puts a figure behind the counter, so the choice below has two to remove and
  // two flags to clear.
  ASSERT_EQ(Standing().size(), 2u);
  TapCard(2);
  TapAction();
  EXPECT_EQ(Chosen(), 1);
  ASSERT_EQ(Standing().size(), 1u);
  EXPECT_EQ(Standing().front()->name, "C");
  Frames(1);
  EXPECT_EQ(shop()->mainMenuCharacter->transform().childCount(), 1);
}

// A seller whose price is out of range gets no card (it once paid the player on buying).
TEST_F(SellerRosterTest, ASellerPricedOutOfRangeGetsNoCard) {
  // These overwrite the files written by the constructor, and Open reads them afterwards. One
  // price lies below the range and one just above it, which leaves Alex's card alone.
  Seller("B", "HeroDescription_Bryan", -2147483647 - 1);
  Seller("C", "Zed", 1000001);
  Open(AlexChosen(500));
  EXPECT_EQ(shop()->characterPanel->transform().childCount(), 1);
  EXPECT_TRUE(log.Contains("Skins/B.json: CharacterInfo.amount is -2147483648, not 0 to 1000000"));
  EXPECT_TRUE(log.Contains("Skins/C.json: CharacterInfo.amount is 1000001"));
}

TEST_F(SellerRosterTest, ClosingThePreviewLeavesNoCodeActionsAndTheNextOpensAfresh) {
  ShopManager& manager = Open(AlexChosen());
  TapCard(1);
  manager.CloseCharacter();
  EXPECT_FALSE(manager.backCharacterPanel->activeSelf());
  // Listeners left on the shared button would act for Bryan when a later seller's button is
  // tapped.
  EXPECT_EQ(manager.characterButton->onClick.listenerCount(), 0);
  Frames(1);
  EXPECT_EQ(manager.parentCharacterSpawn->transform().childCount(), 0);

  TapCard(2);
  // Two listeners belong to one preview of a seller not yet owned; more would mean that the closed
  // preview had left some behind.
  EXPECT_EQ(manager.characterButton->onClick.listenerCount(), 2);
  EXPECT_EQ(Label(), "50");
  EXPECT_EQ(Previewed()->name, "C");
}
