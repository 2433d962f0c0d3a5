#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/platform/Folders.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "organizations/OrganizationAssets.h"

// The shipped organizations: one of each kind, every task there, the tasks measuring money,
// reputation and a mini-game, and every product's organization among them. (That every
// organization's key is in all ten tables is the content checker's missing-key rule, which the
// shipped content passes: tools.shipped_content.)
TEST(OrganizationContent, EveryOrganizationLoadsWholeAndIsNamedRight) {
  Folders folders;
  folders.assetsPath = MISTMARKET_ASSETS;
  MemoryLog log;
  Platform platform;
  platform.folders = &folders;
  platform.log = &log;
  const std::vector<Organization> organizations = LoadOrganizations(platform, log);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();

  std::set<std::string> names;
  std::set<TypeOrganization> kinds;
  std::set<OrganizationTaskType> measured;
  for (const Organization& o : organizations) {
    names.insert(o.name);
    kinds.insert(o.typeOrganization);
    for (const auto& task : o.taskOrganizations) measured.insert(task->taskType);
  }
  EXPECT_EQ(kinds, (std::set{TypeOrganization::liquids, TypeOrganization::vape}));
  EXPECT_TRUE(measured.count(OrganizationTaskType::money));
  EXPECT_TRUE(measured.count(OrganizationTaskType::rutation));
  EXPECT_GT(measured.size(), 2u);

  for (const char* folder : {"Liquids", "VapePrefabs"}) {
    for (const ResourceAsset& product : LoadAll(folders, folder, log)) {
      for (const auto& component : product.json.at("components")) {
        if (component.at("type") != "ProductInformation") continue;
        const std::string organization = component.value("nameOrganization", "");
        EXPECT_TRUE(organization.empty() || names.count(organization))
            << product.name << " names " << organization;
      }
    }
  }
}
