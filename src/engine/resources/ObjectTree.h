#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/resources/Templates.h"

class GameObject;

// A generic object-tree format, for content readers to build on:
//   { "name": "Shelf",            text; the root defaults to the asset's name, a child to
//   "GameObject"
//     "tag": "Untagged",          text
//     "layer": 0,                 whole number, 0 to 31
//     "active": true,             the object's own active flag
//     "localPosition": [0, 1, 0], three numbers, or {"x":..,"y":..,"z":..} (missing ones 0)
//     "localEulerAngles": [0, 90, 0],   degrees
//     "localScale": [1, 1, 1],
//     "children": [ { ... }, ... ] }
// Every member is optional; members it does not know are left to the hook (components, say).
// A member of the wrong type throws std::runtime_error naming where it is ("children[1].layer").
//
// The hook is called for every object once its own members are set, parents before children.
using ObjectTreeHook = std::function<void(GameObject& object, const nlohmann::ordered_json& node)>;

std::unique_ptr<GameObject> ReadObjectTree(const nlohmann::ordered_json& node,
                                           std::string_view defaultName,
                                           const ObjectTreeHook& hook = {});

// A TemplateReader that reads this format.
TemplateReader ObjectTreeReader(ObjectTreeHook hook = {});
