#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Reflection.h"
#include "events/TypeEvent.h"

// One random event, authored as content in "Scriptables/Events"; its identity is its asset name.
struct EventItem {
  std::string name;  // the asset name
  TypeEvent type = TypeEvent::money;
  // Vape and liquid events: true gives the player one product of that kind, false takes one.
  bool getIt = false;
  std::string key;  // language-table key of the event's text
  std::int32_t countMoney = 0;
  std::int32_t countRutation = 0;
  std::int32_t cancelMoney = 0;
  std::int32_t cancelRutation = 0;

  // The localized text.
  std::string description() const { return GetValue(); }
  std::string GetValue() const;

  void Reflect(FieldVisitor& v) {
    v("name", name);
    v("type", type);
    v("getIt", getIt);
    v("key", key);
    v("countMoney", countMoney);
    v("countRutation", countRutation);
    v("cancelMoney", cancelMoney);
    v("cancelRutation", cancelRutation);
  }
};
