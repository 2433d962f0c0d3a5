#pragma once
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Reflection.h"

class GameObject;
class Scene;

// What a script target names: an object, or a plain member of a component.
struct Target {
  GameObject* object = nullptr;
  FieldRef field;  // set when the target is a plain member
};

// Resolves a script target:
//   Path/Of/Names, with #N for the N-th child   (Shelves/LiquidSlot2/#0)
//   Type.member, Type#N.member, Type#N          (UpdateUI._money, CardInfo#2.button)
// members chain through references and records (ShopManager.parentLiquids/#0,
// Load.liquidParent[2]/#0). Returns an error text instead of a target when it names nothing.
std::variant<Target, std::string> ResolveTarget(const Scene& scene, std::string_view text);
