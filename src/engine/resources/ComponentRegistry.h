#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

// Component types by their names, so that authored content can name the components of a
// template. The game registers its own types beside the engine's.
class ComponentRegistry {
 public:
  template <class T>
  void Register() {
    const T prototype;
    factories_[prototype.TypeName()] = [] { return std::unique_ptr<Component>(new T()); };
  }
  // A new component of that type, or null when no such type is registered.
  std::unique_ptr<Component> Create(std::string_view typeName) const;
  bool Has(std::string_view typeName) const;

 private:
  std::map<std::string, std::function<std::unique_ptr<Component>()>, std::less<>> factories_;
};
