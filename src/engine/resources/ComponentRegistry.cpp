/*
 * Finds a type's factory by name; std::less<> lets the map compare a string_view without building
 * a std::string.
 */
#include "engine/resources/ComponentRegistry.h"

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
  auto it = factories_.find(typeName);
  return it == factories_.end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view typeName) const {
  return factories_.find(typeName) != factories_.end();
}
