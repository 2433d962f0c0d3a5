/*
 * Checks a seller's price, then its key, and gathers the texts of the checks that fail.
 */
#include "sellers/SellerFaults.h"

std::vector<std::string> SellerFaults(const CharacterInfo& info) {
  std::vector<std::string> faults;
  for (std::string fault : {RangeFault(info.amount, kSellerPrices, "CharacterInfo.amount"),
                            NameFault(info.key, "CharacterInfo.key")}) {
    // An empty text means the check passed.
    if (!fault.empty()) faults.push_back(std::move(fault));
  }
  return faults;
}
