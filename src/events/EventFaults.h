#pragma once
#include <string>
#include <vector>

#include "engine/resources/ContentLimits.h"
#include "events/EventItem.h"

// What accepting or refusing an event changes, money and reputation alike: either way, within a
// day's trade.
inline constexpr ContentRange kEventChanges{-100'000, 100'000};

// What makes an event unusable (ContentLimits.h), one text a fault.
std::vector<std::string> EventFaults(const EventItem& event);
