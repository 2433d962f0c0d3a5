#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

// On every seller model, in the shop's preview and behind the counter alike.
class CharacterInfo : public ComponentOf<CharacterInfo> {
 public:
  std::string key;    // the seller in the save record, and the localization key of its card
  std::string panel;  // picture of the seller's card
  std::int32_t amount = 0;

  void Reflect(FieldVisitor& v) override {
    v("key", key);
    v("panel", panel);
    v("amount", amount);
  }
};
