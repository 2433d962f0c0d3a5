/*
 * Builds a table key from a product's name and falls back to that name without a match.
 */
#include "shop/ProductName.h"

#include "frontend/LocalizationManager.h"

std::string ProductNameKey(const std::string& productName) {
  return "ProductName_" + productName;
}

std::string ProductDisplayName(const std::string& productName) {
  return LocalizationManager::FindLocalizedValue(ProductNameKey(productName)).value_or(productName);
}
