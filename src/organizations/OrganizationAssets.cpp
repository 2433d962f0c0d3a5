/*
 * Reads the tasks into a map by name, then links each organization's task names to the entries
 * found there. The tasks must come first, as linking only searches the map. Organizations that
 * name the same task hold the same object, so its isReady is common to them.
 */
#include "organizations/OrganizationAssets.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/DataAssets.h"

std::vector<Organization> LoadOrganizations(const Platform& platform, Log& log) {
  std::map<std::string, std::shared_ptr<TaskOrganization>, std::less<>> tasks;
  for (TaskOrganization& task :
       LoadDataAssets<TaskOrganization>(platform, "Scriptables/Tasks", log)) {
    // The key is a copy, because make_shared moves the task, name included, before emplace stores
    // the key.
    std::string name = task.name;
    // Of two tasks with the same name, the first one read stays.
    tasks.emplace(std::move(name), std::make_shared<TaskOrganization>(std::move(task)));
  }

  std::vector<Organization> organizations;
  for (Organization& organization :
       LoadDataAssets<Organization>(platform, "Scriptables/Organizations", log)) {
    bool complete = true;
    organization.taskOrganizations.clear();
    for (const std::string& taskName : organization.taskNames) {
      auto it = tasks.find(taskName);
      if (it == tasks.end()) {
        log.Error("Scriptables/Organizations/" + organization.name + ".json: no task \"" +
                  taskName + "\" in Scriptables/Tasks");
        complete = false;
        // Stops at the first unknown name, so an organization logs at most one such error.
        break;
      }
      organization.taskOrganizations.push_back(it->second);
    }
    // An organization that names no tasks counts as complete and is kept.
    if (complete) organizations.push_back(std::move(organization));
  }
  return organizations;
}
