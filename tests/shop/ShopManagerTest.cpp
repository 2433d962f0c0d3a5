/*
 * Checks how the shop panel fills, blocks and empties its containers of product cards. Each test
 * first writes the texts it needs, then calls Open, which starts a new scene from a record and
 * shows the panel; Names and Card read the result back. The contracts in the record decide which
 * half of a card is shown. A destroyed card stays a child until the frame ends, so the tests that
 * clear or rebuild run a frame before they count children.
 */
#include <gtest/gtest.h>

#include "shop/ShopFixture.h"

using Strings = std::vector<std::string>;

TEST_F(ShopFixture, OpeningBuildsACardPerProductFromItsModel) {
  ShopManager& manager = Open({});
  EXPECT_EQ(Names(manager.parentLiquids), (Strings{"A", "B", "C", "D"}));
  EXPECT_EQ(Names(manager.parentVapes), (Strings{"V"}));

  CardInfo& b = Card(manager.parentLiquids, 1);
  EXPECT_EQ(b.price, 50);
  // ShopProduct was given no sale amount for B, so it wrote twice the price: 50 * 2 = 100.
  EXPECT_EQ(b.count, 100);
  EXPECT_EQ(b.whatIsIt, WhatIsIt::liquids);
  EXPECT_EQ(b.nameOrg, "Guild");
  EXPECT_EQ(b.itemSpawn, catalogue().resourcesItems.at("B"));
  EXPECT_EQ(b.itemView, manager.itemView);
  EXPECT_EQ(b.textItem, manager.textItem);
  EXPECT_EQ(b.data, &store());
  EXPECT_EQ(b.nameText->text, "B");
  EXPECT_EQ(b.priceText->text, "50");
  EXPECT_EQ(b.image->sprite, "icon_B");
  EXPECT_EQ(b.transform().localScale(), (Vector3{9.5f, 9.5f, 9.5f}));
  EXPECT_EQ(Card(manager.parentVapes, 0).whatIsIt, WhatIsIt::vape);
}

TEST_F(ShopFixture, ThePriceIsShownWhole) {
  ShopProduct("Liquids", "A", 1, 1500000, "", 0);
  EXPECT_EQ(Card(Open({}).parentLiquids, 0).priceText->text, "1500000");
}

TEST_F(ShopFixture, AContractUnblocksItsOrganizationsProductsOnly) {
  struct Case {
    Strings contracts;
    bool bBlocked;
  };
  // A contract given twice counts like one, and names are compared exactly: "guild" does not
  // unblock the products of "Guild".
  for (const Case& c : {Case{{}, true}, Case{{"Guild"}, false}, Case{{"Guild", "Guild"}, false},
                        Case{{"guild", "Other"}, true}}) {
    SaveGame record;
    for (const std::string& name : c.contracts) record.organizationsSaves.emplace_back(name);
    ShopManager& manager = Open(record);
    CardInfo& b = Card(manager.parentLiquids, 1);
    SCOPED_TRACE(testing::PrintToString(c.contracts));
    EXPECT_EQ(b.parentBlock->activeSelf(), c.bBlocked);
    EXPECT_EQ(b.parentNotBlock->activeSelf(), !c.bBlocked);
    // The label joins the looked-up text "Sign with", a space and the organization's name, and is
    // filled in even when the blocked half is hidden.
    EXPECT_EQ(b.blockedText->text, "Sign with Guild");
    // A product of no organization is always for sale.
    EXPECT_FALSE(Card(manager.parentLiquids, 0).parentBlock->activeSelf());
    EXPECT_TRUE(Card(manager.parentLiquids, 0).parentNotBlock->activeSelf());
  }
}

TEST_F(ShopFixture, ClosingEmptiesEveryContainerAndReopeningBuildsAfresh) {
  ShopManager& manager = Open({});
  // Each of these gets a child by hand, so that ClearAll has something to remove there too.
  for (GameObject* other :
       {manager.parentLiquidsOrg, manager.parentVapesOrg, manager.parentCharacter}) {
    other->CreateChild("Card");
  }
  manager.gameObject()->SetActive(false);
  manager.ClearAll();
  Frames(1);
  for (GameObject* container :
       {manager.parentLiquids, manager.parentVapes, manager.parentLiquidsOrg,
        manager.parentVapesOrg, manager.parentCharacter}) {
    EXPECT_EQ(container->transform().childCount(), 0) << container->name;
  }
  manager.gameObject()->SetActive(true);
  EXPECT_EQ(Names(manager.parentLiquids), (Strings{"A", "B", "C", "D"}));
}

TEST_F(ShopFixture, LoadAllAfterASigningUnblocksAtOnceAndLeavesTheSellersEmpty) {
  ShopManager& manager = Open({});
  manager.parentCharacter->CreateChild("Seller");
  // The contract goes straight into the record in memory, which LoadAll reads again, so the panel
  // need not be closed and reopened.
  store().saveGames.organizationsSaves.emplace_back("Guild");
  manager.LoadAll();
  // The old cards stand until the end of the frame; the new ones follow them.
  Frames(1);
  EXPECT_EQ(Names(manager.parentLiquids), (Strings{"A", "B", "C", "D"}));
  // Names skips cards that are about to be destroyed, but childCount does not: 4 proves that the
  // first four cards are really gone.
  EXPECT_EQ(manager.parentLiquids->transform().childCount(), 4);
  EXPECT_TRUE(Card(manager.parentLiquids, 1).parentNotBlock->activeSelf());
  EXPECT_EQ(manager.parentCharacter->transform().childCount(), 0);
}

TEST_F(ShopFixture, AMissingLockTextStopsTheOpeningWithAnError) {
  // Rewrites the table with only the two keys that Texts adds itself, so the lookup of the lock
  // text fails. This must precede Open, which starts the scene that reads it.
  Texts("");
  ShopManager& manager = Open({});
  EXPECT_TRUE(log.Contains("StrikeContractLockuot"));
  // The first card was made before the error; nothing after it.
  EXPECT_EQ(manager.parentLiquids->transform().childCount(), 1);
  EXPECT_EQ(manager.parentVapes->transform().childCount(), 0);
}
