/*
 * Gathers all faults of an asset instead of stopping at the first; an empty list means it can be
 * used.
 */
#include "organizations/OrganizationFaults.h"

// A passed check yields an empty text, which must stay out of the list.
static void Add(std::vector<std::string>& faults, std::string fault) {
  if (!fault.empty()) faults.push_back(std::move(fault));
}

std::vector<std::string> TaskFaults(const TaskOrganization& task) {
  std::vector<std::string> faults;
  // The bounds are the first and last enum values; a new task type must raise the upper one.
  Add(faults, RangeFault(static_cast<long long>(task.taskType), {0, 13}, "taskType"));
  Add(faults, RangeFault(task.amount, kTaskAmounts, "amount"));
  return faults;
}

std::vector<std::string> OrganizationFaults(const Organization& organization) {
  std::vector<std::string> faults;
  Add(faults, RangeFault(static_cast<long long>(organization.typeOrganization), {0, 1},
                         "typeOrganization"));
  Add(faults, NameFault(organization.key, "key"));
  for (std::size_t i = 0; i < organization.taskNames.size(); ++i) {
    Add(faults,
        NameFault(organization.taskNames[i], "taskOrganizations[" + std::to_string(i) + "]"));
  }
  return faults;
}
