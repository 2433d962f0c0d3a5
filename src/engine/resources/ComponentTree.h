#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/resources/Templates.h"

class ComponentRegistry;
class GameObject;

// The object-tree format (ObjectTree.h) with components:
//   "components": [ { "type": "BoxCollider", "enabled": true, "size": [1, 2, 1] }, ... ]
// Each entry names a registered type; its other members are the component's fields by name
// (Reflect), read once the whole tree stands, so that a reference may name any object of the
// tree by its path from the root ("" is the root, "Cap/Smoke" below it); a component reference
// takes the first component of that type on the object.
std::unique_ptr<GameObject> ReadComponentTree(const nlohmann::ordered_json& node,
                                              std::string_view defaultName,
                                              const ComponentRegistry& registry);

// A TemplateReader for that format.
TemplateReader ComponentTreeReader(const ComponentRegistry& registry);
