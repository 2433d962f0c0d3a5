#pragma once
#include <string>
#include <vector>

#include "engine/resources/ContentLimits.h"
#include "state/ProductInformation.h"

// A product's price and what one sold entry brings: never negative, never near the 32-bit money.
inline constexpr ContentRange kProductPrices{0, 1'000'000};
inline constexpr ContentRange kProductSales{0, 1'000'000};

// What makes a product model unusable (ContentLimits.h), one text a fault; name is the name the
// catalogue knows it by.
std::vector<std::string> ProductFaults(const ProductInformation& product, const std::string& name);
