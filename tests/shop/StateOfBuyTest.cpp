/*
 * Checks the periodic sales: what a sale takes from the record, what it pays, and what the player
 * sees and the save file holds afterwards. StartSales loads the event scene, adds a display and
 * the sales component, and runs one frame so that the waiting begins. Some tests let the engine's
 * time run past twenty seconds, while others call Sale directly to make attempts without waiting.
 * The random source decides which list an attempt picks.
 */
#include <gtest/gtest.h>

#include "engine/platform/SeededRandom.h"
#include "events/EventsFixture.h"
#include "shop/StateOfBuy.h"
#include "state/UpdateUI.h"

// The event scene with a display and the sales added once it runs.
class StateOfBuyTest : public EventsFixture {
 protected:
  StateOfBuy& StartSales(const SaveGame& starting) {
    // Comes first, because the display and the sales are connected to the store and catalogue that
    // this scene creates.
    StartEvents(starting);
    Scene& s = *engine->scene();
    UpdateUI* ui = BuildDisplay(s, s.FindObjectOfType<SaveData>());
    auto* sales = s.CreateObject("Sales")->AddComponent<StateOfBuy>();
    sales->data = ui->data;
    sales->load = &catalogue();
    Frames(1);  // its start: the first wait begins now
    return *sales;
  }
  // The number beside each liquid is the amount it pays when sold; each vape is given the amount
  // 5.
  static SaveGame Stock(std::vector<std::pair<std::string, int>> liquids, int vapes = 0) {
    SaveGame record;
    for (auto& [name, count] : liquids) record.liquids.emplace_back("id", name, count);
    for (int i = 0; i < vapes; ++i) record.vapes.emplace_back("id", "V", 5);
    return record;
  }
  Button& accept() { return *engine->scene()->FindObjectOfType<EventManager>()->_acceptButton; }
};

TEST_F(StateOfBuyTest, EveryTwentySecondsTheRecordIsSavedEvenWithNothingToSell) {
  StartSales({});
  record().money = 7;  // changed without a save of its own
  // Together with the next wait this encloses the twenty-second mark: nothing at 19.9, saved by
  // 20.1.
  Seconds(19.9);
  // The comma in the searched text keeps 7 from matching 70 or 75.
  EXPECT_EQ(File().find("\"money\":7,"), std::string::npos);
  Seconds(0.2);
  EXPECT_NE(File().find("\"money\":7,"), std::string::npos);
  record().money = 8;
  Seconds(20);
  EXPECT_NE(File().find("\"money\":8,"), std::string::npos);
  EXPECT_EQ(engine->scene()->FindObjectOfType<UpdateUI>()->_money->text, "8");
}

TEST_F(StateOfBuyTest, ALiquidSalePaysShowsAPopupAndTheLaterSlotsMoveUp) {
  random.last = false;  // liquids, the first entry
  // Four entries for three slots: D has no place until A is sold and the others move up.
  StartSales(Stock({{"A", 10}, {"B", 20}, {"C", 30}, {"D", 40}}));
  Seconds(20.05);
  // Exactly the amount of A, the first entry; B, C and D stay unsold.
  EXPECT_EQ(record().money, 10);
  EXPECT_EQ(record().liquids.size(), 3u);
  EXPECT_EQ(Shelf(catalogue().liquidParent), (std::vector<std::string>{"B", "C", "D"}));
  EXPECT_EQ(Popups(*engine->scene()->FindObjectOfType<EventManager>()).size(), 1u);
  EXPECT_EQ(File(), Saved());
}

TEST_F(StateOfBuyTest, AnEntryWorthNothingGoesWithoutAPopup) {
  StartSales(Stock({{"A", 0}}));
  Seconds(20.05);
  // The entry is removed although it pays nothing, so it cannot hold up later sales.
  EXPECT_TRUE(record().liquids.empty());
  EXPECT_EQ(record().money, 0);
  EXPECT_TRUE(Popups(*engine->scene()->FindObjectOfType<EventManager>()).empty());
}

TEST_F(StateOfBuyTest, AVapeSaleSwitchesAcceptOffOnlyWhileALiquidIsOwned) {
  random.last = true;  // vapes, the last entry
  StateOfBuy& sales = StartSales(Stock({}, 2));
  sales.Sale();
  EXPECT_EQ(record().vapes.size(), 1u);
  // No liquid is owned yet, so this vape sale leaves the button on; the next one, with a liquid in
  // stock, switches it off.
  EXPECT_TRUE(accept().interactable);

  record().liquids.emplace_back("id", "A", 10);
  sales.Sale();
  EXPECT_TRUE(record().vapes.empty());
  EXPECT_FALSE(accept().interactable);
  EXPECT_EQ(record().liquids.size(), 1u) << "the chosen list was vapes";
}

TEST_F(StateOfBuyTest, WithOnlyVapesAboutHalfTheAttemptsSell) {
  // The fixed seed gives the same sequence in every run, so the bounds below cannot fail by
  // chance.
  SeededRandom seeded(12345);
  platform.random = &seeded;
  // More vapes than the 400 attempts can sell, so the list never runs out and an unsuccessful
  // attempt comes from picking the empty liquids.
  StateOfBuy& sales = StartSales(Stock({}, 1000));
  for (int i = 0; i < 400; ++i) sales.Sale();
  const auto sold = 1000 - static_cast<int>(record().vapes.size());
  // Even odds give about 200 sales with a standard deviation of 10 (the root of 400 * 0.5 * 0.5),
  // so the bounds lie four deviations away on either side.
  EXPECT_GT(sold, 160);
  EXPECT_LT(sold, 240);
}
