/*
 * Checks how the catalogue reads products, organizations and tasks from the asset folder, and how
 * it lays the saved stock out on shelves of three slots. Write must add its files before Start,
 * because the catalogue is read as the scene starts. Tests that change the stock or rebuild call
 * LoadLiquidOfSave and run a frame before they read the shelves again. Assets that cannot be used
 * are left out with a log line, while the others still load.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "shop/SelectItemOnMain.h"
#include "state/CatalogueFixture.h"

using Strings = std::vector<std::string>;

TEST_F(CatalogueFixture, LoadsBothFoldersInNameOrderIntoOneMap) {
  Write("Resources/VapePrefabs/A.json", R"({"components":[{"type":"ProductInformation"}]})");
  ::Load& catalogue = Start({});
  EXPECT_EQ(catalogue.liquidsResources, (Strings{"A", "B", "C", "D"}));
  // A vape named like a liquid cannot share the map: it is left out and the log says so.
  EXPECT_EQ(catalogue.vapesResources, (Strings{"V"}));
  // Four liquids and one vape: the refused vape "A" adds no entry.
  EXPECT_EQ(catalogue.resourcesItems.size(), 5u);
  EXPECT_TRUE(log.Contains("second product model named \"A\""));
  EXPECT_EQ(catalogue.save, engine->scene()->FindObjectOfType<SaveData>());
}

TEST_F(CatalogueFixture, EmptyStockLeavesBothShelvesEmpty) {
  ::Load& catalogue = Start({});
  EXPECT_EQ(Shelf(catalogue.liquidParent), (Strings{"-", "-", "-"}));
  EXPECT_EQ(Shelf(catalogue.vapeParent), (Strings{"-", "-", "-"}));
}

TEST_F(CatalogueFixture, EntriesFillSlotsInOrderAndMoveUpWhenOneGoes) {
  ::Load& catalogue = Start(Liquids({"A", "B", "C", "D"}));
  // The fourth entry is stored but shown nowhere.
  EXPECT_EQ(Shelf(catalogue.liquidParent), (Strings{"A", "B", "C"}));

  // A reference into the store's own record, so the erase below changes what the next rebuild
  // reads.
  auto& stock = catalogue.save->saveGames.liquids;
  // Removes B, leaving A, C and D: D, which had no slot as the fourth entry, now gets the third.
  stock.erase(stock.begin() + 1);
  catalogue.LoadLiquidOfSave();
  Frames(1);
  EXPECT_EQ(Shelf(catalogue.liquidParent), (Strings{"A", "C", "D"}));
}

TEST_F(CatalogueFixture, TwoEntriesOfOneProductAreTwoCopies) {
  ::Load& catalogue = Start(Liquids({"B", "B"}));
  EXPECT_EQ(Shelf(catalogue.liquidParent), (Strings{"B", "B", "-"}));
  // The names alone would not tell two copies from one, so the objects themselves are compared.
  EXPECT_NE(catalogue.liquidParent[0]->transform().GetChild(0),
            catalogue.liquidParent[1]->transform().GetChild(0));
}

TEST_F(CatalogueFixture, LiquidsStandAtXZeroAndVapesKeepTheModelsPose) {
  SaveGame record = Liquids({"A"});
  record.vapes.emplace_back("id", "V", 10);
  ::Load& catalogue = Start(record);
  const Transform& liquid = *catalogue.liquidParent[0]->transform().GetChild(0);
  const Transform& vape = *catalogue.vapeParent[0]->transform().GetChild(0);
  // The model of A has x 0.5; only x is set to 0 for a liquid, while y and z stay as in the model.
  EXPECT_EQ(liquid.localPosition(), (Vector3{0, 0.1f, 0.2f}));
  EXPECT_EQ(vape.localPosition(), (Vector3{0.25f, 0.1f, 0.2f}));
  EXPECT_EQ(vape.localScale(), (Vector3{2, 2, 2}));
  EXPECT_NEAR(vape.eulerAngles().y, 90, 1e-3);
  // A copy on a shelf is one the player may pick up; the model itself is not.
  EXPECT_TRUE(liquid.GetChild(0)->gameObject()->GetComponent<SelectItemOnMain>()->isSelect);
  // MarkOnShelf is applied to the copy. If it changed the shared model in the map, this flag would
  // be true here as well.
  EXPECT_FALSE(catalogue.resourcesItems.at("A")
                   ->transform()
                   .GetChild(0)
                   ->gameObject()
                   ->GetComponent<SelectItemOnMain>()
                   ->isSelect);
}

TEST_F(CatalogueFixture, TwoRebuildsInOneFrameLeaveOneCopyPerSlot) {
  ::Load& catalogue = Start(Liquids({"A", "B"}));
  // Together with the copies made at the start, these calls produce three sets within one frame,
  // and only the last may remain. Shelf joins all the children of a slot, so a leftover would show
  // as "A+A".
  catalogue.LoadLiquidOfSave();
  catalogue.LoadLiquidOfSave();
  Frames(1);
  EXPECT_EQ(Shelf(catalogue.liquidParent), (Strings{"A", "B", "-"}));
}

TEST_F(CatalogueFixture, AnEntryWithoutAModelLeavesItsSlotEmptyAndStays) {
  ::Load& catalogue = Start(Liquids({"A", "Gone", "C"}));
  // Entry and slot share an index: C stays in the third slot instead of moving up into the gap.
  EXPECT_EQ(Shelf(catalogue.liquidParent), (Strings{"A", "-", "C"}));
  // The unknown entry is skipped for display only; the player's record keeps all three.
  EXPECT_EQ(catalogue.save->saveGames.liquids.size(), 3u);
  EXPECT_TRUE(log.Contains("no product model named \"Gone\""));
}

TEST_F(CatalogueFixture, OrganizationsTakeTheirAssetNameAndShareTheTasksTheyName) {
  Write("Resources/Scriptables/Tasks/Fame.json", R"({"amount":5,"taskType":13})");
  Write("Resources/Scriptables/Tasks/Cash.json", R"({"amount":100,"taskType":12})");
  // The "name" inside the file is ignored in favour of the file's own name, so this one loads as
  // "Guild", not "Other".
  Write("Resources/Scriptables/Organizations/Guild.json",
        R"({"name":"Other","key":"Guild_Key","typeOrganization":1,)"
        R"("taskOrganizations":["Fame","Cash"]})");
  Write("Resources/Scriptables/Organizations/House.json", R"({"taskOrganizations":["Fame"]})");
  // A number where the key's text belongs makes this organization unreadable, and the one below
  // names a task that has no file; both are dropped whole.
  Write("Resources/Scriptables/Organizations/Broken.json", R"({"key":7})");
  Write("Resources/Scriptables/Organizations/Lost.json", R"({"taskOrganizations":["Gone"]})");
  ::Load& catalogue = Start({});
  ASSERT_EQ(catalogue.organizations.size(), 2u);
  const Organization& guild = catalogue.organizations[0];
  const Organization& house = catalogue.organizations[1];
  EXPECT_EQ(guild.name, "Guild");
  EXPECT_EQ(house.name, "House");
  // The numbering differs from that of products: typeOrganization 1 is vape, whereas whatIsIt 0 is
  // vape and 1 is liquids.
  EXPECT_EQ(guild.typeOrganization, TypeOrganization::vape);
  ASSERT_EQ(guild.taskOrganizations.size(), 2u);
  // Tasks keep the order of the organization's list, Fame before Cash, not the alphabetical order
  // of their files.
  EXPECT_EQ(guild.taskOrganizations[0]->taskType, OrganizationTaskType::rutation);
  EXPECT_EQ(guild.taskOrganizations[1]->amount, 100);
  // One task asset, loaded once: a flag set through one organization shows through the other.
  ASSERT_EQ(house.taskOrganizations.size(), 1u);
  EXPECT_EQ(house.taskOrganizations[0], guild.taskOrganizations[0]);
  EXPECT_TRUE(log.Contains("Broken.json"));
  EXPECT_TRUE(log.Contains("Lost.json: no usable task \"Gone\""));
}

// A product model out of its ranges, or with an overlong name, is left out of the catalogue with a
// log line naming the model and the field; each of these once paid the player or swelled the save.
TEST_F(CatalogueFixture, ProductModelsOutOfRangeAreLeftOut) {
  // Builds a model whose only variable parts are its name and the fields of its
  // ProductInformation, so that each file below breaks a single rule.
  const auto model = [](const std::string& name, const std::string& information) {
    return R"({"name":")" + name + R"(","components":[{"type":"ProductInformation",)" +
           information +
           R"(}],"children":[{"name":"Select",)"
           R"("components":[{"type":"SelectItemOnMain"},{"type":"BoxCollider"}]}]})";
  };
  Write("Resources/Liquids/Cheap.json", model("Cheap", R"("amountForBuy":-2147483648)"));
  Write("Resources/Liquids/Rich.json", model("Rich", R"("amountForSale":1000001)"));
  Write("Resources/Liquids/Odd.json", model("Odd", R"("whatIsIt":7)"));
  // The name inside the model is the overlong one; the file name is short.
  Write("Resources/Liquids/Long.json", model(std::string(100000, 'x'), R"("amountForBuy":5)"));
  // 1000000 is the upper limit itself and is still accepted.
  Write("Resources/Liquids/Fine.json", model("Fine", R"("amountForBuy":1000000,"whatIsIt":1)"));
  ::Load& catalogue = Start({});
  for (const char* gone : {"Cheap", "Rich", "Odd"}) {
    EXPECT_FALSE(catalogue.resourcesItems.contains(gone)) << gone;
  }
  EXPECT_TRUE(catalogue.resourcesItems.contains("Fine"));
  // The overlong model is not in the list of names above; this total shows that it was left out
  // too: four liquids, V and Fine make 6.
  EXPECT_EQ(catalogue.resourcesItems.size(), 6u) << "A to D, V and Fine";
  EXPECT_TRUE(
      log.Contains("\"Cheap\": ProductInformation.amountForBuy is -2147483648, not 0 to "
                   "1000000; left out"));
  EXPECT_TRUE(log.Contains("ProductInformation.amountForSale is 1000001"));
  EXPECT_TRUE(log.Contains("ProductInformation.whatIsIt is 7, not 0 to 1"));
  EXPECT_TRUE(log.Contains("the product's name is 100000 bytes long, more than 64"));
  // Log lines quote values from the files, so the name of 100000 bytes has to be shortened before
  // it is written there.
  for (const std::string& line : log.lines()) EXPECT_LT(line.size(), 300u) << "long values cut";
}
