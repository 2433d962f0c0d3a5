/*
 * Writes tasks and organizations as JSON files, opens the shop on a prepared record and checks the
 * organization cards, the view they open and the contract signed there. OpenPanel compares the
 * record with each task, builds the rows and offers the contract once all tasks are met; signing
 * pays, saves and rebuilds the cards. Old cards and rows stay children until the frame ends, so
 * the tests run a frame or skip pending objects before they look again. Files must be written
 * before Open, which loads them.
 */
#include <gtest/gtest.h>

#include "shop/ShopFixture.h"

using Strings = std::vector<std::string>;

// The shop's fixture with organizations: product B belongs to "Guild".
class OrganizationFixture : public ShopFixture {
 protected:
  OrganizationFixture() {
    // The addition begins with a comma because it continues the list of entries in kShopTexts.
    Texts(std::string(kShopTexts) + R"(,{"key":"Guild_Description","value":"Guild brews"})");
  }

  // Its icons are "open_NAME" while unmet and "met_NAME" once met.
  void Task(const std::string& name, int type, int amount) {
    // The type is written as the number of its OrganizationTaskType value. A second call with the
    // same name overwrites the file, which lets a loop reuse one task.
    Write("Resources/Scriptables/Tasks/" + name + ".json",
          R"({"amount":)" + std::to_string(amount) + R"(,"spriteItemOn":"open_)" + name +
              R"(","spriteItemOff":"met_)" + name + R"(","taskType":)" + std::to_string(type) +
              "}");
  }
  void WriteOrganization(const std::string& name, const Strings& tasks,
                         const std::string& key = "Guild_Description") {
    // Builds the quoted names with commas between them: tasks A and B give "A","B", and no tasks
    // give an empty array, an organization whose contract has nothing to wait for.
    std::string list;
    for (const std::string& t : tasks) list += (list.empty() ? "\"" : ",\"") + t + "\"";
    Write("Resources/Scriptables/Organizations/" + name + ".json",
          R"({"key":")" + key + R"(","typeOrganization":0,"organizationPanel":"card_)" + name +
              R"(","logo":"logo_)" + name + R"(","taskOrganizations":[)" + list + "]}");
  }

  // The index-th liquid organization card that stays past this frame.
  OrganizationInfo& OrganizationCard(int index = 0) const {
    const Transform& row = shop()->parentLiquidsOrg->transform();
    for (int i = 0; i < row.childCount(); ++i) {
      // The index is lowered only for cards that stay, because the && stops at a pending one. With
      // index 1 and a pending first card, the second card lowers it to 0 and the third is
      // returned. Right after a signing the old card and its successor can both be in the row.
      GameObject* card = row.GetChild(i)->gameObject();
      if (!card->destroyPending() && index-- == 0) return *card->GetComponent<OrganizationInfo>();
    }
    throw std::out_of_range("no such organization card");
  }
  GameObject* Tasks() const { return shop()->parentTasks; }
  // Unlike OrganizationCard this counts pending rows too, so the index is right only when no
  // earlier opening has left rows behind.
  OrganizationGeneratItem& Row(int index) const {
    return *Tasks()
                ->transform()
                .GetChild(index)
                ->gameObject()
                ->GetComponent<OrganizationGeneratItem>();
  }
  GameObject* ContractObject() const { return shop()->buttonOrganizationContract; }
  Button& Contract() const { return *ContractObject()->GetComponent<Button>(); }
  Strings Contracts() const {
    // Names come in the order of the record, so comparing the whole list also catches a contract
    // signed twice.
    Strings names;
    for (const OrganizationsSave& c : store().saveGames.organizationsSaves)
      names.push_back(c.nameOrganization);
    return names;
  }
};

TEST_F(OrganizationFixture, EachTaskRowShowsItsProgressAndWhetherItIsMet) {
  using T = OrganizationTaskType;
  struct Case {
    const char* what;
    T type;
    int amount;
    // A plain function pointer, so the lambdas in the table can't capture anything; each one works
    // on the record alone.
    void (*set)(SaveGame&);
    bool met;
    const char* text;
  };
  // Money and reputation keep their text when met, while the other statistics go blank. For most
  // types more is better and reaching the target is enough; clickerAmountTime turns this round:
  // 18.5 and 20 meet a target of 20, 25.5 does not. Its 0 means that no win exists yet, so it must
  // not pass as a very short time.
  const Case cases[] = {
      {"money equal to the target", T::money, 100, [](SaveGame& r) { r.money = 100; }, true,
       "100/100"},
      {"money above it still reads in full", T::money, 100, [](SaveGame& r) { r.money = 120; },
       true, "120/100"},
      {"negative reputation", T::rutation, 10, [](SaveGame& r) { r.rutation = -5; }, false,
       "-5/10"},
      {"best pipes short of the target", T::flyAmountPipe, 10,
       [](SaveGame& r) { r.flyLiquid.amountPipe = 3; }, false, "3/10"},
      {"a met statistic shows no text", T::clickerAmountWin, 3,
       [](SaveGame& r) { r.clicker.amountWin = 4; }, true, ""},
      {"longest dodge in decimals", T::dripTipAmountTime, 30,
       [](SaveGame& r) { r.elusive.amountTime = 12.5f; }, false, "12.5/30"},
      {"no digit before the point", T::dripTipAmountTime, 3,
       [](SaveGame& r) { r.elusive.amountTime = 0.5f; }, false, ".5/3"},
      {"longest dodge exactly the target", T::dripTipAmountTime, 30,
       [](SaveGame& r) { r.elusive.amountTime = 30; }, true, ""},
      {"shortest win under the target", T::clickerAmountTime, 20,
       [](SaveGame& r) { r.clicker.amountTime = 18.5f; }, true, ""},
      {"shortest win exactly the target", T::clickerAmountTime, 20,
       [](SaveGame& r) { r.clicker.amountTime = 20; }, true, ""},
      {"shortest win too slow", T::clickerAmountTime, 20,
       [](SaveGame& r) { r.clicker.amountTime = 25.5f; }, false, "25.5/20"},
      {"no win yet: 0 shows as nothing", T::clickerAmountTime, 20, [](SaveGame&) {}, false, "/20"},
      {"time rounded to two decimals", T::dripTipAmountTime, 30,
       [](SaveGame& r) { r.elusive.amountTime = 12.345f; }, false, "12.35/30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case overwrites the same two files and opens the shop anew, so the flag and the sprites
    // come from this case's target and record.
    Task("T", static_cast<int>(c.type), c.amount);
    WriteOrganization("Guild", {"T"});
    SaveGame record;
    c.set(record);
    Open(record);
    OrganizationCard().OpenPanel();
    ASSERT_EQ(Tasks()->transform().childCount(), 1);
    EXPECT_EQ(Row(0).amountText->text, c.text);
    EXPECT_EQ(Row(0).icon->sprite, c.met ? "met_T" : "open_T");
    EXPECT_EQ(Row(0).transform().localScale(), (Vector3{1.2f, 1.2f, 1.2f}));
    // The row's icon, the task's flag and the contract button have to agree; with a single task,
    // its state alone decides whether the contract is offered.
    EXPECT_EQ(OrganizationCard().organizationInfo.taskOrganizations[0]->isReady, c.met);
    EXPECT_EQ(ContractObject()->activeSelf(), c.met);
  }
}

// A task or an organization out of its ranges is left out with a log line naming file and field;
// an organization naming a task left out goes too. Each of these once reached the game.
TEST_F(OrganizationFixture, TasksAndOrganizationsOutOfRangeAreLeftOutAndLogged) {
  struct Case {
    int type;
    int amount;
    int typeOrganization;
    const char* logged;  // empty: loaded
  };
  // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int before the
  // minus is applied. The last case stands on the upper limit: 1000000 loads, 1000001 does not.
  const Case cases[] = {
      {99, 1, 0, "Tasks/T.json: taskType is 99, not 0 to 13; left out"},
      {12, -2147483647 - 1, 0, "Tasks/T.json: amount is -2147483648, not 0 to 1000000; left out"},
      {12, 1000001, 0, "Tasks/T.json: amount is 1000001, not 0 to 1000000"},
      {12, 5, 7, "Organizations/Guild.json: typeOrganization is 7, not 0 to 1; left out"},
      {12, 1000000, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    log.TakeNew();
    Task("T", c.type, c.amount);
    WriteOrganization("Guild", {"T"});
    // WriteOrganization writes typeOrganization as 0, so the file is written again here with the
    // case's own value.
    std::string text = R"({"key":"Guild_Description","typeOrganization":)" +
                       std::to_string(c.typeOrganization) +
                       R"(,"organizationPanel":"card_Guild","logo":"logo_Guild",)"
                       R"("taskOrganizations":["T"]})";
    Write("Resources/Scriptables/Organizations/Guild.json", text);
    Open({});
    const bool loaded = *c.logged == '\0';
    // Both rows are added up, so a card that landed in the other row would be noticed too.
    EXPECT_EQ(shop()->parentLiquidsOrg->transform().childCount() +
                  shop()->parentVapesOrg->transform().childCount(),
              loaded ? 1 : 0);
    if (!loaded) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
  }
}

TEST_F(OrganizationFixture, OpeningFillsTheViewFromTheOrganization) {
  // An empty task list makes the outcome independent of the record, which is a fresh one here.
  WriteOrganization("Guild", {});
  Open({});
  OrganizationInfo& card = OrganizationCard();
  EXPECT_EQ(card.transform().localScale(), (Vector3{9, 9, 9}));
  EXPECT_EQ(card.emblem->sprite, "card_Guild");
  // The card's own button opens the view, as the player's tap does.
  card.gameObject()->GetComponent<Button>()->Tap();
  EXPECT_TRUE(shop()->organizationView->activeSelf());
  EXPECT_TRUE(shop()->secondBackButton->activeSelf());
  EXPECT_FALSE(shop()->backButton->activeSelf());
  EXPECT_EQ(shop()->descriptionOrganization->text, "Guild brews");
  EXPECT_EQ(shop()->logoOrganization->sprite, "logo_Guild");
  EXPECT_EQ(Plays("ClickPanel"), 1);
  // No tasks: the contract is offered at once.
  EXPECT_TRUE(ContractObject()->activeSelf());
}

// Each money task is compared with the whole money on its own; signing pays every one of them.
TEST_F(OrganizationFixture, SigningPaysTheTargetsAndUnblocksTheProductsAtOnce) {
  // As the record below shows, type 12 measures money, 13 reputation and 6 the clicker's wins. The
  // first two are paid on signing; wins are a statistic and stay.
  Task("Cash100", 12, 100);
  Task("Cash50", 12, 50);
  Task("Fame", 13, 10);
  Task("Wins", 6, 2);
  WriteOrganization("Guild", {"Cash100", "Cash50", "Fame", "Wins"});
  SaveGame record;
  record.money = 120;
  record.rutation = 10;
  record.clicker.amountWin = 2;
  ShopManager& manager = Open(record);
  // Product B is blocked as long as the record holds no contract with Guild.
  EXPECT_TRUE(Card(manager.parentLiquids, 1).parentBlock->activeSelf());
  OrganizationCard().OpenPanel();
  ASSERT_TRUE(ContractObject()->activeSelf());

  Contract().Tap();
  const SaveGame& after = store().saveGames;
  // Both money tasks are met by 120, yet together they cost 150: 120 - 100 - 50 = -30. Reputation
  // goes from 10 to 0. Signing therefore has to accept a negative balance.
  EXPECT_EQ(after.money, -30);
  EXPECT_EQ(after.rutation, 0);
  EXPECT_EQ(after.clicker.amountWin, 2);
  EXPECT_EQ(Contracts(), (Strings{"Guild"}));
  // The file is read right after the tap, with no frame between, so the signing itself must have
  // saved both the contract and the payment.
  EXPECT_NE(SaveFile().find(R"("organizationsSaves":[{"nameOrganization":"Guild"}])"),
            std::string::npos);
  EXPECT_NE(SaveFile().find(R"("money":-30)"), std::string::npos);
  EXPECT_EQ(engine->scene()->FindObjectOfType<UpdateUI>()->_money->text, "-30");
  EXPECT_EQ(Plays("ClickContract"), 1);
  // The view stays open, its rows and its button hidden.
  EXPECT_TRUE(manager.organizationView->activeSelf());
  EXPECT_FALSE(Tasks()->activeSelf());
  EXPECT_FALSE(ContractObject()->activeSelf());

  // The signing builds the cards anew; after this frame the old ones are gone, and the counts and
  // indexes below meet the new cards alone.
  Frames(1);
  EXPECT_EQ(manager.parentLiquidsOrg->transform().childCount(), 1);
  CardInfo& b = Card(manager.parentLiquids, 1);
  ASSERT_EQ(b.nameCard, "B");
  EXPECT_TRUE(b.parentNotBlock->activeSelf());
  // The balance is -30 after the signing, so the record gets money before B is bought; the
  // purchase shows that the block is really lifted.
  store().saveGames.money = 50;
  b.button->Tap();
  ASSERT_EQ(store().saveGames.liquids.size(), 1u);
  EXPECT_EQ(store().saveGames.liquids[0].LiquidName, "B");
}

// The card names the organization and says where its contract stands, following the record while
// the shop is open; once signed, the view says so and names the products the contract opened.
TEST_F(OrganizationFixture, TheCardSaysWhereTheContractStandsAndTheSignedViewWhatItOpened) {
  Task("Cash100", 12, 100);
  Task("Wins", 6, 2);
  // The name is shown with a space before each inner capital: GuildOfMakers becomes Guild Of
  // Makers.
  WriteOrganization("GuildOfMakers", {"Cash100", "Wins"});
  // E is the product that names this organization; the fixture's B belongs to Guild and must stay
  // out of the list of opened products.
  ShopProduct("Liquids", "E", 1, 10, "GuildOfMakers", 0);
  SaveGame record;
  record.money = 50;
  record.clicker.amountWin = 2;
  ShopManager& manager = Open(record);
  OrganizationInfo& card = OrganizationCard();
  EXPECT_EQ(card.nameText->text, "Guild Of Makers");
  // Two wins meet their target of 2, but 50 money falls short of 100, so one of two tasks counts.
  EXPECT_EQ(card.statusText->text, "Tasks: 1/2");
  EXPECT_EQ(card.standing(), OrganizationInfo::Standing::locked);

  store().saveGames.money = 100;  // as a sale would pay it, with the shop open
  Frames(1);
  EXPECT_EQ(card.statusText->text, "Ready to sign");
  EXPECT_EQ(card.standing(), OrganizationInfo::Standing::ready);
  // The standing can go back as well: 99 is one short of the target, so the card returns from
  // ready to one task of two.
  store().saveGames.money = 99;
  Frames(1);
  EXPECT_EQ(card.statusText->text, "Tasks: 1/2");

  store().saveGames.money = 100;
  card.OpenPanel();
  EXPECT_FALSE(manager.signedOrganization->activeSelf());
  Contract().Tap();
  EXPECT_TRUE(manager.signedOrganization->activeSelf());
  EXPECT_EQ(manager.productsOrganization->text, "E");
  // The reference taken before the signing belongs to the old card, which this frame removes, so
  // the card is looked up again from here on.
  Frames(1);
  // The card built anew after the signing: signed, though the money paid leaves the task unmet.
  EXPECT_EQ(OrganizationCard().statusText->text, "Signed");
  // The signed text and the product list first came from the tap on the contract; closing and
  // opening again checks that OpenPanel fills them from the record too.
  manager.CloseOrganizationView();
  OrganizationCard().OpenPanel();
  EXPECT_TRUE(manager.signedOrganization->activeSelf());
  EXPECT_EQ(manager.productsOrganization->text, "E");
}

TEST_F(OrganizationFixture, ASignedOrganizationShowsNeitherRowsNorContract) {
  Task("T", 12, 10);
  WriteOrganization("Guild", {"T"});
  SaveGame signedBefore;
  signedBefore.money = 10;
  // The contract is in the record before the shop opens, so no tap on the button is involved in
  // this half.
  signedBefore.organizationsSaves.emplace_back("Guild");
  Open(signedBefore);
  OrganizationCard().OpenPanel();
  // The row is still built for a signed organization; it is the parent that is hidden, though 10
  // money would meet the task.
  EXPECT_EQ(Tasks()->transform().childCount(), 1);
  EXPECT_FALSE(Tasks()->activeSelf());
  EXPECT_FALSE(ContractObject()->activeSelf());

  // Signed now, the view closed, and opened again from the rebuilt card.
  SaveGame record;
  record.money = 10;
  Open(record);
  OrganizationCard().OpenPanel();
  Contract().Tap();
  shop()->CloseOrganizationView();
  Frames(1);
  OrganizationCard().OpenPanel();
  EXPECT_EQ(Tasks()->transform().childCount(), 1);
  EXPECT_FALSE(Tasks()->activeSelf());
  EXPECT_FALSE(ContractObject()->activeSelf());
  EXPECT_EQ(Contracts(), (Strings{"Guild"}));
  // 10 - 10 = 0: the task was paid once, and opening the signed organization again took nothing
  // more.
  EXPECT_EQ(store().saveGames.money, 0);
}

// Rows and contract listeners of earlier openings would sign every organization opened since.
TEST_F(OrganizationFixture, RowsAndListenersCannotPileUp) {
  Task("T", 12, 10);
  WriteOrganization("Guild", {"T"});
  WriteOrganization("House", {});
  SaveGame record;
  record.money = 10;
  ShopManager& manager = Open(record);
  // Three openings with no close between them leave one row and one listener. House has no tasks,
  // so that one row comes from Guild.
  OrganizationCard(0).OpenPanel();
  OrganizationCard(0).OpenPanel();
  OrganizationCard(1).OpenPanel();
  EXPECT_EQ(Tasks()->transform().childCount(), 1);
  EXPECT_EQ(Contract().onClick.listenerCount(), 1);

  // The view's back control.
  manager.CloseOrganizationView();
  // Closing destroys the rows, and they leave the parent's child count when the frame is over.
  Frames(1);
  EXPECT_EQ(Tasks()->transform().childCount(), 0);
  EXPECT_EQ(Contract().onClick.listenerCount(), 0);
  EXPECT_FALSE(manager.organizationView->activeSelf());
  EXPECT_FALSE(manager.secondBackButton->activeSelf());
  EXPECT_TRUE(manager.backButton->activeSelf());

  // Closing the shop closes the view with it.
  OrganizationCard(0).OpenPanel();
  // The shop object is switched off before ClearAll, so the view must be closed and emptied even
  // while its shop is inactive.
  manager.gameObject()->SetActive(false);
  manager.ClearAll();
  Frames(1);
  EXPECT_FALSE(manager.organizationView->activeSelf());
  EXPECT_EQ(Tasks()->transform().childCount(), 0);
  EXPECT_EQ(Contract().onClick.listenerCount(), 0);

  manager.gameObject()->SetActive(true);
  OrganizationCard(1).OpenPanel();
  Contract().Tap();
  // House costs nothing, so the money stays at 10. A listener left from Guild's opening would have
  // signed Guild on the same tap and taken its 10.
  EXPECT_EQ(Contracts(), (Strings{"House"}));
  EXPECT_EQ(store().saveGames.money, 10);
}

TEST_F(OrganizationFixture, OrganizationsSharingATaskShareItsFlag) {
  Task("Fame", 13, 10);
  WriteOrganization("Guild", {"Fame"});
  WriteOrganization("House", {"Fame"});
  SaveGame record;
  record.rutation = 10;
  ShopManager& manager = Open(record);
  OrganizationCard(0).OpenPanel();
  // Only Guild was opened, yet House's task is ready too: both organizations point to one loaded
  // task object, not to copies.
  EXPECT_TRUE(OrganizationCard(1).organizationInfo.taskOrganizations[0]->isReady);
  manager.CloseOrganizationView();
  store().saveGames.rutation = 0;
  OrganizationCard(1).OpenPanel();
  // With reputation 0, opening House clears the shared flag, and Guild sees it. The flag tells the
  // latest comparison, not something about one organization.
  EXPECT_FALSE(OrganizationCard(0).organizationInfo.taskOrganizations[0]->isReady);
}

TEST_F(OrganizationFixture, AMissingDescriptionStopsTheOpeningBeforeRowsAndListener) {
  Task("T", 12, 10);
  WriteOrganization("Guild", {"T"}, "Missing_Key");
  Open({});
  // The engine's guard logs what stopped the tap's action.
  EXPECT_THROW(OrganizationCard().OpenPanel(), std::exception);
  // This fixes the order inside OpenPanel: the view is shown first, then the description is looked
  // up, and rows and listener come after it. A failed lookup leaves the view open but adds no
  // listener that could sign.
  EXPECT_TRUE(shop()->organizationView->activeSelf());
  EXPECT_EQ(Tasks()->transform().childCount(), 0);
  EXPECT_EQ(Contract().onClick.listenerCount(), 0);
}
