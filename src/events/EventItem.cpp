/*
 * Looks the text up by key on each call, storing nothing.
 */
#include "events/EventItem.h"

#include "frontend/LocalizationManager.h"

std::string EventItem::GetValue() const {
  return LocalizationManager::GetLocalizedValue(key);
}
