#pragma once
#include <type_traits>
#include <typeinfo>

#include "engine/core/GameObject.h"

// GetComponent for a class nothing derives from: one type check per component, where a
// dynamic_cast walks the class tree comparing type names. The layout pass asks this of every box.
template <class T>
T* FinalComponent(const GameObject& o) {
  static_assert(std::is_final_v<T>, "only a final class is matched by its exact type");
  const std::type_info& wanted = typeid(T);
  for (const auto& c : o.components()) {
    const std::type_info& type = typeid(*c);
    // Names that differ in their first letter are different types: no call to compare them.
    if (type.name()[0] != wanted.name()[0]) continue;
    if (type == wanted) return static_cast<T*>(c.get());
  }
  return nullptr;
}
