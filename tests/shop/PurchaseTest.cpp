/*
 * Buys products through a card's button and follows the effects through the save record, the save
 * file, the shelf, the money display and the sound. Each test prepares a record, opens the shop
 * with it and fires the button's listeners. Record and file are up to date as soon as the click
 * returns, while the shelf is read a frame later. Refused purchases are checked by comparing the
 * state with the one before the click.
 */
#include <gtest/gtest.h>

#include <climits>
#include <regex>

#include "shop/ShopFixture.h"

using Strings = std::vector<std::string>;

// A tap on a card's buy control.
static void Buy(CardInfo& card) {
  card.button->onClick.Invoke();
}

TEST_F(ShopFixture, MoneyEqualToThePriceBuysAndEverythingFollows) {
  SaveGame record;
  // Product A costs exactly this, so 100 - 100 leaves 0 and equality is enough.
  record.money = 100;
  record.sound = true;
  ShopManager& manager = Open(record);
  Buy(Card(manager.parentLiquids, 0));

  const SaveGame& saved = store().saveGames;
  EXPECT_EQ(saved.money, 0);
  EXPECT_EQ(saved.rutation, 0);
  ASSERT_EQ(saved.liquids.size(), 1u);
  EXPECT_EQ(saved.liquids[0].LiquidName, "A");
  EXPECT_EQ(saved.liquids[0].count, 200);
  // The id has the form of a random UUID, version 4: the third group starts with 4, the fourth
  // with 8, 9, a or b, and the digits are lower case.
  EXPECT_TRUE(std::regex_match(
      saved.liquids[0].id,
      std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
  Frames(1);
  // The shelf has three places, and "-" marks an empty one.
  EXPECT_EQ(Shelf(catalogue().liquidParent), (Strings{"A", "-", "-"}));
  EXPECT_EQ(audio.PlayCount("BuyShopItem"), 1);
  EXPECT_NE(SaveFile().find(saved.liquids[0].id), std::string::npos);
  EXPECT_EQ(engine->scene()->FindObjectOfType<UpdateUI>()->_money->text, "0");
  EXPECT_FALSE(donate()->activeSelf());
}

TEST_F(ShopFixture, EachPurchaseGetsItsOwnId) {
  SaveGame record;
  record.money = 1000;
  ShopManager& manager = Open(record);
  Buy(Card(manager.parentLiquids, 0));
  Buy(Card(manager.parentLiquids, 0));
  ASSERT_EQ(store().saveGames.liquids.size(), 2u);
  // Two bottles of one product have the same name, so the id is what tells them apart.
  EXPECT_NE(store().saveGames.liquids[0].id, store().saveGames.liquids[1].id);
}

TEST_F(ShopFixture, ShortMoneyOpensTheOfferAndChangesNothing) {
  struct Case {
    const char* what;
    int card;
    int money;
    WhatIsIt kind;
  };
  // The last case has 900, well above the price, so it is the kind 7 that turns the purchase down
  // and not the money.
  for (const Case& c : {Case{"one short", 0, 99, WhatIsIt::liquids},
                        Case{"negative money", 0, -5, WhatIsIt::liquids},
                        Case{"unknown kind", 0, 900, static_cast<WhatIsIt>(7)}}) {
    SCOPED_TRACE(c.what);
    SaveGame record;
    record.money = c.money;
    record.sound = true;
    ShopManager& manager = Open(record);
    const std::string fileBefore = SaveFile();
    // Drops what opening the shop or an earlier round has played, so the empty list below speaks
    // for this click alone.
    audio.Clear();
    CardInfo& card = Card(manager.parentLiquids, c.card);
    card.whatIsIt = c.kind;
    Buy(card);
    EXPECT_EQ(store().saveGames, record);
    EXPECT_TRUE(donate()->activeSelf());
    EXPECT_EQ(SaveFile(), fileBefore);
    EXPECT_TRUE(audio.plays().empty());
    EXPECT_EQ(engine->scene()->FindObjectOfType<UpdateUI>()->_money->text, std::to_string(c.money));
  }
}

TEST_F(ShopFixture, AFourthLiquidIsStoredBehindAFullShelf) {
  // Three liquids fill the shelf. The new one goes to index 3 of the stock, and the shelf keeps
  // showing the first three.
  SaveGame record = Liquids({"C", "D", "C"});
  record.money = 100;
  ShopManager& manager = Open(record);
  Buy(Card(manager.parentLiquids, 0));
  Frames(1);
  EXPECT_EQ(store().saveGames.liquids.size(), 4u);
  EXPECT_EQ(store().saveGames.liquids[3].LiquidName, "A");
  EXPECT_EQ(Shelf(catalogue().liquidParent), (Strings{"C", "D", "C"}));
}

TEST_F(ShopFixture, AVapeGoesToTheVapeStockAndShelf) {
  SaveGame record;
  // The vape costs 300, which leaves 50.
  record.money = 350;
  ShopManager& manager = Open(record);
  Buy(Card(manager.parentVapes, 0));
  Frames(1);
  ASSERT_EQ(store().saveGames.vapes.size(), 1u);
  EXPECT_EQ(store().saveGames.vapes[0].vapeName, "V");
  EXPECT_EQ(store().saveGames.vapes[0].count, 600);
  EXPECT_TRUE(store().saveGames.liquids.empty());
  EXPECT_EQ(store().saveGames.money, 50);
  EXPECT_EQ(Shelf(catalogue().vapeParent), (Strings{"V", "-", "-"}));
}

TEST_F(ShopFixture, WithSoundOffNeitherPurchaseNorViewPlays) {
  SaveGame record;
  record.money = 100;
  ShopManager& manager = Open(record);
  Buy(Card(manager.parentLiquids, 0));
  Card(manager.parentLiquids, 0).viewButton->onClick.Invoke();
  EXPECT_EQ(store().saveGames.liquids.size(), 1u);
  EXPECT_TRUE(manager.itemView->activeSelf());
  EXPECT_TRUE(audio.plays().empty());
}

TEST_F(ShopFixture, AMissingBuySoundStillSavesThePurchase) {
  SaveGame record;
  record.money = 100;
  record.sound = true;
  ShopManager& manager = Open(record);
  engine->scene()->Find("BuyShopItem")->SetActive(false);
  Buy(Card(manager.parentLiquids, 0));
  // The sound that could not be found ends up as a log line and must not keep the purchase from
  // reaching the file.
  EXPECT_TRUE(log.Contains("BuyShopItem"));
  EXPECT_NE(SaveFile().find("\"LiquidName\":\"A\""), std::string::npos);
}

TEST_F(ShopFixture, MoneyNeverWrapsWhateverThePrice) {
  ShopProduct("Liquids", "A", 1, -1000, "", 0, 10);
  SaveGame record;
  // Paying -1000 adds 1000, and INT_MAX - 1 + 1000 does not fit an int. The result has to stop at
  // INT_MAX, since signed overflow is undefined.
  record.money = INT_MAX - 1;
  ShopManager& manager = Open(record);
  // Makes sure that the negative price was really loaded; otherwise the test would prove nothing.
  // The log is printed to show why it was not.
  ASSERT_EQ(Card(manager.parentLiquids, 0).price, -1000) << testing::PrintToString(log.lines());
  Buy(Card(manager.parentLiquids, 0));
  EXPECT_EQ(store().saveGames.money, INT_MAX);
}
