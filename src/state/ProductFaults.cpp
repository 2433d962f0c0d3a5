/*
 * Runs five range and name checks on one product and collects the texts of those that fail; an
 * empty list means a usable product.
 */
#include "state/ProductFaults.h"

std::vector<std::string> ProductFaults(const ProductInformation& product, const std::string& name) {
  std::vector<std::string> faults;
  for (std::string fault :
       {RangeFault(static_cast<long long>(product.whatIsIt), {0, 1}, "ProductInformation.whatIsIt"),
        RangeFault(product.amountForBuy, kProductPrices, "ProductInformation.amountForBuy"),
        RangeFault(product.amountForSale, kProductSales, "ProductInformation.amountForSale"),
        NameFault(product.nameOrganization, "ProductInformation.nameOrganization"),
        NameFault(name, "the product's name")}) {
    // Initializer-list elements are const, so the loop takes a copy it can move from.
    if (!fault.empty()) faults.push_back(std::move(fault));
  }
  return faults;
}
