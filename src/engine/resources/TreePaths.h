#pragma once
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

// References in authored content name objects by their path from the root of their tree ("" is
// the root itself).
class TreePaths final : public FieldReadContext {
 public:
  explicit TreePaths(GameObject& root) : root_(root) {}
  GameObject* ObjectAt(std::string_view path) const override {
    if (path.empty()) return &root_;
    Transform* t = root_.transform().Find(path);
    return t ? t->gameObject() : nullptr;
  }

 private:
  GameObject& root_;
};
