/*
 * Runs every range and name check on an event and gathers the failures, so that LoadEvents can log
 * them all at once.
 */
#include "events/EventFaults.h"

std::vector<std::string> EventFaults(const EventItem& event) {
  std::vector<std::string> faults;
  for (std::string fault : {RangeFault(static_cast<long long>(event.type), {0, 2}, "type"),
                            RangeFault(event.countMoney, kEventChanges, "countMoney"),
                            RangeFault(event.countRutation, kEventChanges, "countRutation"),
                            RangeFault(event.cancelMoney, kEventChanges, "cancelMoney"),
                            RangeFault(event.cancelRutation, kEventChanges, "cancelRutation"),
                            NameFault(event.key, "key")}) {
    // An empty text means the check passed; an event with type 3 adds one fault.
    if (!fault.empty()) faults.push_back(std::move(fault));
  }
  return faults;
}
