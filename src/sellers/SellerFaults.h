#pragma once
#include <string>
#include <vector>

#include "engine/resources/ContentLimits.h"
#include "sellers/CharacterInfo.h"

// A seller's price.
inline constexpr ContentRange kSellerPrices{0, 1'000'000};

// What makes a seller figure unusable (ContentLimits.h), one text a fault.
std::vector<std::string> SellerFaults(const CharacterInfo& info);
