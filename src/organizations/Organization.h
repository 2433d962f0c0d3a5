#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflection.h"

enum class TypeOrganization : std::int32_t { liquids = 0, vape = 1 };

// Which number of the save record a contract task measures.
enum class OrganizationTaskType : std::int32_t {
  flyAmountCoin = 0,
  flyAmountPipe = 1,
  flyAmountGame = 2,
  clickerAmountBottle = 3,
  clickerAmountCoin = 4,
  clickerAmountTime = 5,
  clickerAmountWin = 6,
  clickerAmountGame = 7,
  dripTipAmountScore = 8,
  dripTipAmountCoin = 9,
  dripTipAmountTime = 10,
  dripTipAmountGame = 11,
  money = 12,
  rutation = 13,
};

// One task of a contract, a data asset of its own: a target that one of the player's numbers must
// reach. Organizations name their tasks; one named by several is loaded once and shared by all.
struct TaskOrganization {
  std::string name;  // the asset name
  std::int32_t amount = 0;
  std::string spriteItemOn;   // while not met
  std::string spriteItemOff;  // once met
  OrganizationTaskType taskType = OrganizationTaskType::money;
  bool isReady = false;  // latest evaluation; never saved

  void Reflect(FieldVisitor& v) {
    v("name", name);
    v("amount", amount);
    v("spriteItemOn", spriteItemOn);
    v("spriteItemOff", spriteItemOff);
    v("taskType", taskType);
    v("isReady", isReady);
  }
};

// A partner of the shop, authored as content; its identity is its asset name.
// The name a player reads: an organization's asset name in words ("CloudHouse" reads "Cloud
// House"). A brand, the same in every language.
std::string OrganizationDisplayName(std::string_view name);

struct Organization {
  std::string name;  // the asset name
  // The tasks' asset names as authored (member "taskOrganizations"), in display order.
  std::vector<std::string> taskNames;
  // The same tasks, resolved when the catalogue loads; shared with every organization naming them.
  std::vector<std::shared_ptr<TaskOrganization>> taskOrganizations;
  std::string key;  // localization key of the description
  TypeOrganization typeOrganization = TypeOrganization::liquids;
  std::string organizationPanel;
  std::string logo;

  // The localized description.
  std::string description() const { return GetValue(); }
  std::string GetValue() const;
  std::string displayName() const { return OrganizationDisplayName(name); }

  void Reflect(FieldVisitor& v) {
    v("name", name);
    v("taskOrganizations", taskNames);
    v("key", key);
    v("typeOrganization", typeOrganization);
    v("organizationPanel", organizationPanel);
    v("logo", logo);
  }
};
