#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "scenes/MainScene.h"
#include "state/Load.h"
#include "state/ProductInformation.h"
#include "state/SaveData.h"
#include "support/TestPlatform.h"

// The shipped content as a new player meets it on a first start of the main scene: every product
// sells at a profit and some need no contract; every organization unlocks products that exist;
// the contracts together measure every task type; and one supplier can be signed from the
// starting record with money left for one of its products.
TEST(ContentProgression, ANewPlayerCanSignAFirstSupplierAndEveryTaskTypeIsMeasured) {
  TestPlatform tp({.assetsDir = MISTMARKET_ASSETS});
  Engine engine(tp.platform());
  engine.RegisterScene("MainScene", BuildMainScene);
  engine.LoadSceneNow("MainScene");
  const SaveGame& start = engine.scene()->FindObjectOfType<SaveData>()->saveGames;
  const Load& catalogue = *engine.scene()->FindObjectOfType<Load>();

  std::map<std::string, std::vector<const ProductInformation*>> byOrganization;
  for (const auto& [name, model] : catalogue.resourcesItems) {
    const auto* product = model->GetComponent<ProductInformation>();
    ASSERT_NE(product, nullptr) << name;
    EXPECT_GT(product->amountForSale, product->amountForBuy) << name;
    byOrganization[product->nameOrganization].push_back(product);
  }
  EXPECT_FALSE(byOrganization[""].empty()) << "nothing can be bought without a contract";

  std::set<OrganizationTaskType> measured;
  std::vector<std::string> signableAtOnce;
  for (const Organization& organization : catalogue.organizations) {
    EXPECT_FALSE(byOrganization[organization.name].empty()) << organization.name;
    EXPECT_EQ(organization.taskOrganizations.size(), organization.taskNames.size())
        << organization.name << " names a task that is not there";
    bool met = true;
    int price = 0;
    for (const auto& task : organization.taskOrganizations) {
      measured.insert(task->taskType);
      if (task->taskType == OrganizationTaskType::money) {
        met = met && start.money >= task->amount;
        price += task->amount;
      } else if (task->taskType == OrganizationTaskType::rutation) {
        met = met && start.rutation >= task->amount;
      } else {
        met = false;  // a mini-game's numbers are all 0 on a first start
      }
    }
    for (const ProductInformation* product : byOrganization[organization.name]) {
      if (met && start.money - price >= product->amountForBuy) {
        signableAtOnce.push_back(organization.name);
        break;
      }
    }
  }
  EXPECT_FALSE(signableAtOnce.empty());
  EXPECT_EQ(measured.size(), 14u);
}
