/*
 * Looks up an organization's description by its key and spaces out its asset name for display.
 */
#include "organizations/Organization.h"

#include "frontend/LocalizationManager.h"

std::string Organization::GetValue() const {
  return LocalizationManager::GetLocalizedValue(key);
}

std::string OrganizationDisplayName(std::string_view name) {
  std::string words;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool capital = c >= 'A' && c <= 'Z';
    const bool afterLower = i > 0 && name[i - 1] >= 'a' && name[i - 1] <= 'z';
    // Only a capital after a lower-case letter starts a word: "VapeLab2Go" becomes "Vape Lab2Go".
    if (capital && afterLower) words += ' ';
    words += c;
  }
  return words;
}
