/*
 * Drives the event manager through a headless scene in simulated time: a test writes event assets,
 * starts the scene with a chosen record, runs the clock to an offer and presses its buttons
 * through their click callbacks. Results are read in three places: the record in memory, the save
 * file on disk and the popups under the manager's container. The order matters, because assets
 * must be written before the scene starts, and a second offer arrives only after the first has
 * closed and the full wait has passed again. Fixture members such as the log and the counters
 * outlive a restart of the scene, so tests that restart it compare differences or reset them.
 */
#include <gtest/gtest.h>

#include "events/EventsFixture.h"

using Strings = std::vector<std::string>;

// The id comes from the name, so two entries with the same name share an id until a test changes
// one. Each entry holds 10 and the money starts at 100.
static SaveGame Stocked(std::vector<std::string> liquids, std::vector<std::string> vapes) {
  SaveGame record;
  for (const std::string& n : liquids) record.liquids.emplace_back("id-" + n, n, 10);
  for (const std::string& n : vapes) record.vapes.emplace_back("id-" + n, n, 10);
  record.money = 100;
  return record;
}

TEST_F(EventsFixture, AnOfferComesTimeOutEventSecondsAfterTheStartAndAfterEachClose) {
  Event("Deal", 2, false, 5, 0);
  EventManager& events = StartEvents({});
  EXPECT_EQ(events.timeOutEvent, 30);
  ASSERT_EQ(events.eventItem.size(), 1u);
  EXPECT_EQ(events.eventItem[0].name, "Deal");

  // The second round proves that the wait starts again at the close: the first offer opens at
  // about 30.05 s, and 29.9 s after its refusal the panel must still be hidden.
  for (int offer = 0; offer < 2; ++offer) {
    Seconds(29.9);
    EXPECT_FALSE(events._panelEvent->activeSelf()) << offer;
    // With no listeners between offers, a stray press on either button can do nothing.
    EXPECT_EQ(events._acceptButton->onClick.listenerCount() +
                  events._cancelButton->onClick.listenerCount(),
              0);
    Seconds(0.15);
    ASSERT_TRUE(events._panelEvent->activeSelf()) << offer;
    EXPECT_EQ(events._description->text, "A deal");
    EXPECT_EQ(audio.PlayCount("event_offer"), offer + 1);
    events._cancelButton->onClick.Invoke();
    EXPECT_FALSE(events._panelEvent->activeSelf());
  }
}

// Each kind of deal: accepting writes the record, refusing changes it in memory only.
class EventOutcomeTest : public EventsFixture,
                         public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(EventOutcomeTest, AcceptingAlwaysWritesTheFileAndRefusingNever) {
  const auto [type, getIt] = GetParam();
  Event("Deal", type, getIt, 7, 3, -20, -4);
  EventManager& events = Offered(Stocked({"A", "B"}, {"V"}));
  // Saved() turns the record in memory into text while File() reads the disk, so comparing them
  // tells whether a change was written.
  const std::string before = Saved();
  events._acceptButton->onClick.Invoke();
  EXPECT_EQ(record().money, 107);
  EXPECT_EQ(record().rutation, 3);
  EXPECT_NE(Saved(), before);
  EXPECT_EQ(File(), Saved());

  // The same event is offered again after the wait. Refusing it takes 107 - 20 = 87 money and 3 -
  // 4 = -1 reputation, but the file must keep the values the accept wrote.
  Seconds(30.05);
  const std::string written = File();
  events._cancelButton->onClick.Invoke();
  EXPECT_EQ(record().money, 87);
  EXPECT_EQ(record().rutation, -1);
  EXPECT_EQ(File(), written);
  EXPECT_EQ(record().liquids.size() + record().vapes.size(),
            SaveGameFromJson(written, nullptr)->liquids.size() +
                SaveGameFromJson(written, nullptr)->vapes.size())
      << "refusing leaves the stock alone";
}

TEST_F(EventsFixture, AnAcceptWhoseSaveFailsStillClosesTheOfferAndPaysOnce) {
  Event("Deal", 2, false, 7, 3);
  EventManager& events = Offered({});
  // A folder where the save file belongs: every write fails.
  std::filesystem::remove(data.path() / SaveData::kFileName);
  std::filesystem::create_directory(data.path() / SaveData::kFileName);
  events._acceptButton->onClick.Invoke();
  // The second press reaches an offer that is already closed. If it paid again, the money would be
  // 14 and not 7.
  events._acceptButton->onClick.Invoke();
  EXPECT_EQ(record().money, 7);
  EXPECT_FALSE(events._panelEvent->activeSelf());
  EXPECT_TRUE(log.Contains(SaveData::kFileName));
}

// Type 0 deals in vapes, type 1 in liquids and type 2 in money alone. With getIt true the player
// receives a product, with false one is taken away.
INSTANTIATE_TEST_SUITE_P(Kinds, EventOutcomeTest,
                         ::testing::Values(std::pair{0, true}, std::pair{0, false},
                                           std::pair{1, true}, std::pair{1, false},
                                           std::pair{2, false}));

TEST_F(EventsFixture, AcceptIsSwitchedOffOnlyForGivingUpWhatIsNotOwned) {
  struct Case {
    int type;
    bool getIt;
    bool interactable;
  };
  // The record is empty, so only the two cases that take a product have nothing to take. Type 2
  // leaves accept on whatever getIt says.
  const Case cases[] = {{0, false, false}, {1, false, false}, {0, true, true},
                        {1, true, true},   {2, false, true},  {2, true, true}};
  for (const Case& c : cases) {
    // Every pass writes the same asset name, so the new case replaces the previous one and stays
    // the only event.
    Event("Deal", c.type, c.getIt, 1, 1, -6, -2);
    EventManager& events = Offered({});
    EXPECT_EQ(events._acceptButton->interactable, c.interactable) << c.type << " " << c.getIt;
    // Refusing still works and switches accept back on for the next offer.
    events._cancelButton->onClick.Invoke();
    EXPECT_EQ(record().money, -6);
    EXPECT_EQ(record().rutation, -2);
    EXPECT_FALSE(events._panelEvent->activeSelf());
    EXPECT_TRUE(events._acceptButton->interactable);
  }
}

TEST_F(EventsFixture, AGiftIsOneNewEntryOfAnyCatalogueProductAtItsSaleAmount) {
  // Picks now return the top of their range, hi - 1, which catches a range that stops one short of
  // the last product.
  random.last = true;
  Event("Deal", 1, true, 0, 0);
  EventManager& events = Offered(Stocked({"A"}, {}));
  events._acceptButton->onClick.Invoke();
  ASSERT_EQ(record().liquids.size(), 2u);
  const ::Liquids& added = record().liquids.back();
  EXPECT_EQ(added.LiquidName, "D") << "the last product of the catalogue can be given";
  EXPECT_EQ(added.count, 10);
  // 36 is the length of a UUID in text: 32 hex digits and 4 hyphens.
  EXPECT_EQ(added.id.size(), 36u);
  EXPECT_NE(added.id, record().liquids.front().id);
  Frames(1);
  EXPECT_EQ(Shelf(catalogue().liquidParent), (Strings{"A", "D", "-"}));
}

TEST_F(EventsFixture, GivingUpTakesAnyOwnedEntryAndTheLastOneEmptiesTheShelf) {
  random.last = true;
  Event("Deal", 0, false, 0, 0);
  SaveGame start = Stocked({}, {"V", "V"});
  // Both entries start as "id-V", so one needs its own id to show which was taken.
  start.vapes.back().id = "newest";
  EventManager& events = Offered(start);
  events._acceptButton->onClick.Invoke();
  ASSERT_EQ(record().vapes.size(), 1u);
  EXPECT_EQ(record().vapes[0].id, "id-V") << "the entry added last can be taken";

  Seconds(30.05);
  events._acceptButton->onClick.Invoke();
  EXPECT_TRUE(record().vapes.empty());
  Frames(1);
  EXPECT_EQ(Shelf(catalogue().vapeParent), (Strings{"-", "-", "-"}));
}

// A sale can take the last product while a give-up offer is open with accept still on.
TEST_F(EventsFixture, GivingUpWhatASaleTookMeanwhileClosesTheOfferWithoutADeal) {
  Event("Deal", 1, false, 50, 8);
  EventManager& events = Offered(Stocked({"A"}, {}));
  ASSERT_TRUE(events._acceptButton->interactable);
  // Emptying the record directly plays the part of the sale. Accept was switched on when the offer
  // opened and is not checked again here, so the press still goes through.
  record().liquids.clear();
  events._acceptButton->onClick.Invoke();
  EXPECT_TRUE(record().liquids.empty());
  // Without a product to take, the other half of the deal is dropped too: neither the 50 money nor
  // the 8 reputation is added.
  EXPECT_EQ(record().money, 100);
  EXPECT_EQ(record().rutation, 0);
  EXPECT_TRUE(Popups(events).empty());
  EXPECT_FALSE(events._panelEvent->activeSelf());
  // The product was removed in memory only, so a match means that the press wrote the file even
  // though no deal was made.
  EXPECT_EQ(File(), Saved());
}

TEST_F(EventsFixture, AcceptingShowsOnePopupPerChangedNumberMoneyFirst) {
  struct Case {
    int countMoney;
    int countRutation;
    Strings popups;
  };
  const Case cases[] = {
      {-300, 30, {"icon_money -300", "icon_reputation_good +30"}},
      {0, -5, {"icon_reputation_bad -5"}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    Event("Deal", 2, false, c.countMoney, c.countRutation);
    SaveGame start;
    start.vibration = true;
    vibration.Reset();
    EventManager& events = Offered(start);
    // The sound counter keeps running across the restarts, so only the plays since this point
    // count. Each popup must bring exactly one coin sound and one vibration, and an amount of 0
    // brings none.
    const int playsBefore = audio.PlayCount("coin");
    events._acceptButton->onClick.Invoke();
    EXPECT_EQ(Popups(events), c.popups);
    EXPECT_EQ(vibration.count(), static_cast<int>(c.popups.size()));
    EXPECT_EQ(audio.PlayCount("coin") - playsBefore, static_cast<int>(c.popups.size()));
  }
}

TEST_F(EventsFixture, MoneyAndReputationStopAtTheirLimitsInsteadOfWrapping) {
  // Content keeps to its ranges; a record near the limits (a long game, an edited file) does not.
  Event("Deal", 2, false, 100000, -100000);
  SaveGame start;
  // Both values start 10 away from the end of int, so a change of 100000 would overflow if it were
  // simply added.
  start.money = 2147483647 - 10;
  start.rutation = -2147483647 + 9;
  EventManager& events = Offered(start);
  events._acceptButton->onClick.Invoke();
  EXPECT_EQ(record().money, 2147483647);
  // The lowest int is written as a subtraction because 2147483648 alone does not fit an int.
  EXPECT_EQ(record().rutation, -2147483647 - 1);
}

TEST_F(EventsFixture, ABrokenEventIsLeftOutAndNamedInTheLog) {
  Event("Deal", 2, false, 1, 1);
  // Text where a number belongs must cost only this one event; the good one beside it still loads.
  Write("Resources/Scriptables/Events/Broken.json", R"({"countMoney":"lots"})");
  EventManager& events = StartEvents({});
  ASSERT_EQ(events.eventItem.size(), 1u);
  EXPECT_TRUE(log.Contains("Scriptables/Events/Broken.json"));
}

// Nothing could be tapped on an offer whose text is missing: it closes, and the next one comes.
TEST_F(EventsFixture, AnOfferWhoseTextIsMissingClosesAndTheNextOneStillComes) {
  Write("Resources/Scriptables/Events/Lost.json", R"({"type":2,"key":"NoSuchKey","countMoney":5})");
  EventManager& events = StartEvents({});
  Seconds(30.05);
  EXPECT_FALSE(events._panelEvent->activeSelf());
  EXPECT_TRUE(log.Contains("NoSuchKey"));
  EXPECT_EQ(
      events._acceptButton->onClick.listenerCount() + events._cancelButton->onClick.listenerCount(),
      0);
  // Changing the key of the loaded event gives the next offer a text that exists, so the panel can
  // open without a restart.
  events.eventItem[0].key = "Deal";
  Seconds(30.05);
  EXPECT_TRUE(events._panelEvent->activeSelf());
}

// Events out of their ranges are left out with a log line naming file and field.
TEST_F(EventsFixture, EventsOutOfRangeAreLeftOut) {
  // These amounts lie exactly on the limits and must be kept, while Fame, one past the limit at
  // 100001, must go.
  Event("Fine", 2, false, 100000, -100000, -5, 5);
  Event("Odd", 3, false, 10, 0);
  Event("Windfall", 2, false, -2147483647 - 1, 0);
  Event("Fame", 2, false, 0, 0, 0, 100001);
  EventManager& events = StartEvents({});
  Frames(1);
  ASSERT_EQ(events.eventItem.size(), 1u);
  EXPECT_EQ(events.eventItem[0].name, "Fine");
  EXPECT_TRUE(log.Contains("Events/Odd.json: type is 3, not 0 to 2; left out"));
  EXPECT_TRUE(
      log.Contains("Events/Windfall.json: countMoney is -2147483648, not -100000 to 100000"));
  EXPECT_TRUE(log.Contains("Events/Fame.json: cancelRutation is 100001"));
}
