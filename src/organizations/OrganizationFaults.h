#pragma once
#include <string>
#include <vector>

#include "engine/resources/ContentLimits.h"
#include "organizations/Organization.h"

// A task's target: money and reputation are paid on signing, the statistics are counts and
// seconds; none is negative.
inline constexpr ContentRange kTaskAmounts{0, 1'000'000};

// What makes a task or an organization unusable (ContentLimits.h), one text a fault.
std::vector<std::string> TaskFaults(const TaskOrganization& task);
std::vector<std::string> OrganizationFaults(const Organization& organization);
