/*
 * Loads the tasks into a map by name, then replaces each organization's task names with pointers
 * from that map. Tasks must come first, because a task dropped for its faults also drops the
 * organizations that name it.
 */
#include "organizations/OrganizationAssets.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/DataAssets.h"
#include "organizations/OrganizationFaults.h"

// Logs each fault of an asset; true when it has none.
static bool Usable(const std::vector<std::string>& faults, const std::string& file, Log& log) {
  for (const std::string& fault : faults) log.Error(file + ": " + fault + "; left out");
  return faults.empty();
}

std::vector<Organization> LoadOrganizations(const Platform& platform, Log& log) {
  std::map<std::string, std::shared_ptr<TaskOrganization>, std::less<>> tasks;
  for (TaskOrganization& task :
       LoadDataAssets<TaskOrganization>(platform, "Scriptables/Tasks", log)) {
    if (!Usable(TaskFaults(task), "Scriptables/Tasks/" + task.name + ".json", log)) continue;
    // Copied before the move below: the order in which arguments are evaluated is not fixed, so
    // task.name could already be emptied. For a repeated name emplace keeps the first task.
    std::string name = task.name;
    tasks.emplace(std::move(name), std::make_shared<TaskOrganization>(std::move(task)));
  }

  std::vector<Organization> organizations;
  for (Organization& organization :
       LoadDataAssets<Organization>(platform, "Scriptables/Organizations", log)) {
    const std::string file = "Scriptables/Organizations/" + organization.name + ".json";
    if (!Usable(OrganizationFaults(organization), file, log)) continue;
    bool complete = true;
    organization.taskOrganizations.clear();
    for (const std::string& taskName : organization.taskNames) {
      auto it = tasks.find(taskName);
      if (it == tasks.end()) {
        log.Error(file + ": no usable task \"" + taskName + "\" in Scriptables/Tasks");
        complete = false;
        break;
      }
      // Shares the task itself, so a change to its isReady shows in every organization that names
      // it.
      organization.taskOrganizations.push_back(it->second);
    }
    if (complete) organizations.push_back(std::move(organization));
  }
  return organizations;
}
