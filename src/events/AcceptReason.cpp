/*
 * Each frame LateUpdate asks ReasonKey which language-table key fits the manager's panel, button
 * and stock, and puts its text on the label when that key changes.
 */
#include "events/AcceptReason.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "frontend/LocalizationManager.h"
#include "state/SaveData.h"

void AcceptReason::Reflect(FieldVisitor& v) {
  v("events", events);
  v("label", label);
}

const char* AcceptReason::ReasonKey() const {
  const EventManager* manager = events;
  if (!manager || !manager->_panelEvent || !manager->_panelEvent->activeSelf()) return nullptr;
  if (!manager->_acceptButton || manager->_acceptButton->interactable) return nullptr;
  // An event that gives a product (getIt) needs no stock, so its switched-off button gets the sale
  // line.
  if (const SaveData* store = manager->saveData; store && !manager->getIt) {
    const SaveGame& record = store->saveGames;
    if (manager->type == TypeEvent::vape && record.vapes.empty()) return "EventReason_NoVape";
    if (manager->type == TypeEvent::liquid && record.liquids.empty()) return "EventReason_NoLiquid";
  }
  return "EventReason_Sale";
}

void AcceptReason::LateUpdate() {
  // Keys are compared by address, which works because each reason comes from a single literal in
  // ReasonKey.
  const char* key = ReasonKey();
  // Written on a change only: the line is looked at every frame the panel shows.
  if (key == shown_ || !label) return;
  shown_ = key;
  label->text = key ? LocalizationManager::GetLocalizedValue(key) : std::string();
}
