/*
 * Loads the shipped organizations with a platform that has only folders and a log, then checks
 * them against the other assets. One pass over the organizations gathers names, keys, kinds and
 * task types. The language tables are then searched by key and the product files by name, so both
 * later checks rest on that first pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "frontend/LanguageCodes.h"
#include "frontend/LocalizationJson.h"
#include "organizations/OrganizationAssets.h"

// The shipped organizations: one of each kind, every task there, the tasks measuring money,
// reputation and a mini-game, every description in all ten tables, and every product's
// organization among them.
TEST(OrganizationContent, EveryOrganizationLoadsWholeAndIsNamedRight) {
  Folders folders;
  folders.assetsPath = MISTMARKET_ASSETS;
  MemoryLog log;
  Platform platform;
  platform.folders = &folders;
  platform.log = &log;
  const std::vector<Organization> organizations = LoadOrganizations(platform, log);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();

  std::set<std::string> names, keys;
  std::set<TypeOrganization> kinds;
  std::set<OrganizationTaskType> measured;
  for (const Organization& o : organizations) {
    names.insert(o.name);
    keys.insert(o.key);
    kinds.insert(o.typeOrganization);
    for (const auto& task : o.taskOrganizations) measured.insert(task->taskType);
  }
  // Sets drop duplicates: several organizations of one kind count once, but both kinds must occur
  // and no third may.
  EXPECT_EQ(kinds, (std::set{TypeOrganization::liquids, TypeOrganization::vape}));
  EXPECT_TRUE(measured.count(OrganizationTaskType::money));
  EXPECT_TRUE(measured.count(OrganizationTaskType::rutation));
  // With money and reputation present, a third distinct type has to exist.
  EXPECT_GT(measured.size(), 2u);

  for (std::string_view code : kLanguageCodes) {
    const auto path =
        std::filesystem::path(MISTMARKET_ASSETS) / "Languages" / (std::string(code) + ".json");
    std::set<std::string> table;
    for (const LocalizationItem& item :
         ParseLocalizationData(ReadWholeFile(path).value(), path.string()).items) {
      table.insert(item.key);
    }
    for (const std::string& key : keys) EXPECT_TRUE(table.count(key)) << code << " lacks " << key;
  }
  for (const char* folder : {"Liquids", "VapePrefabs"}) {
    for (const ResourceAsset& product : LoadAll(folders, folder, log)) {
      for (const auto& component : product.json.at("components")) {
        if (component.at("type") != "ProductInformation") continue;
        const std::string organization = component.value("nameOrganization", "");
        // A component without the field takes the empty default and passes; a name that is given
        // must match a loaded organization.
        EXPECT_TRUE(organization.empty() || names.count(organization))
            << product.name << " names " << organization;
      }
    }
  }
}
