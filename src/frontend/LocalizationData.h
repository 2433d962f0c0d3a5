#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

// One entry of a language file.
struct LocalizationItem {
  std::string key;
  std::string value;

  void Reflect(FieldVisitor& v) {
    v("key", key);
    v("value", value);
  }
};

// A language file as read: its entries in file order. Nothing keeps it after a load.
struct LocalizationData {
  std::vector<LocalizationItem> items;

  void Reflect(FieldVisitor& v) { v("items", items); }
};
