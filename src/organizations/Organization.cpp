/*
 * Looks the description up by its key on each call.
 */
#include "organizations/Organization.h"

#include "frontend/LocalizationManager.h"

std::string Organization::GetValue() const {
  return LocalizationManager::GetLocalizedValue(key);
}
