#pragma once
#include <type_traits>

#include "engine/core/GameObject.h"

// GetComponent for a class nothing derives from: one comparison of class ids per component, where
// a dynamic_cast walks the class tree. The layout pass asks this of every box.
template <class T>
T* FinalComponent(const GameObject& o) {
  static_assert(std::is_final_v<T>, "only a final class is matched by its exact type");
  for (const auto& c : o.components()) {
    if (c->classId() == ComponentClassId<T>()) return static_cast<T*>(c.get());
  }
  return nullptr;
}
