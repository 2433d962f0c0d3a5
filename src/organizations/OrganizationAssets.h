#pragma once
#include <vector>

#include "organizations/Organization.h"

class Log;
struct Platform;

// Every organization of "Scriptables/Organizations", its tasks taken from "Scriptables/Tasks" by
// name, each task asset read once however many organizations name it. An organization that names a
// task that is not there is left out with an error in the log: signing it would skip that task.
std::vector<Organization> LoadOrganizations(const Platform& platform, Log& log);
