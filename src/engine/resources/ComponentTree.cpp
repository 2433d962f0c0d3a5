/*
 * Builds an object tree with its components in two passes. While ReadObjectTree walks the nodes,
 * its hook creates each component and queues its JSON entry; once all objects exist, the queue is
 * worked through in order and the fields are read. A field may therefore refer to an object that
 * comes later in the text. A failure throws, and the unique_ptr releases the unfinished tree.
 */
#include "engine/resources/ComponentTree.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ObjectTree.h"
#include "engine/resources/TreePaths.h"

// Both pointers are borrowed: the component from the tree, the fields from the caller's JSON,
// which must stay unchanged until the second pass ends. where is the prefix for error texts, such
// as "Cap.BoxCollider".
struct PendingFields {
  Component* component;
  const nlohmann::ordered_json* fields;
  std::string where;
};

std::unique_ptr<GameObject> ReadComponentTree(const nlohmann::ordered_json& node,
                                              std::string_view defaultName,
                                              const ComponentRegistry& registry) {
  std::vector<PendingFields> pending;
  auto addComponents = [&](GameObject& object, const nlohmann::ordered_json& json) {
    auto list = json.find("components");
    if (list == json.end()) return;
    if (!list->is_array()) throw std::runtime_error(object.name + ".components: expected an array");
    for (const auto& entry : *list) {
      const auto type = entry.find("type");
      // On an entry that is not an object, find gives end(), so looking up "type" before this
      // check does no harm.
      if (!entry.is_object() || type == entry.end() || !type->is_string()) {
        throw std::runtime_error(object.name + ".components: each entry needs a \"type\" text");
      }
      const std::string typeName = type->get<std::string>();
      std::unique_ptr<Component> made = registry.Create(typeName);
      if (!made) throw std::runtime_error(object.name + ": no component type " + typeName);
      Component* c = object.AddComponentClone(std::move(made));
      if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
        if (!enabled->is_boolean())
          throw std::runtime_error(object.name + "." + typeName +
                                   ".enabled: expected true or false");
        c->SetEnabled(enabled->get<bool>());
      }
      pending.push_back({c, &entry, object.name + "." + typeName});
    }
  };
  std::unique_ptr<GameObject> root = ReadObjectTree(node, defaultName, addComponents);
  // Made after the tree is complete, since paths are resolved against it.
  TreePaths paths(*root);
  for (const PendingFields& p : pending) {
    // "type" and "enabled" belong to the entry, not to the component's fields.
    nlohmann::ordered_json fields = *p.fields;
    fields.erase("type");
    fields.erase("enabled");
    std::string error;
    if (!ReadFieldsFromJson(ListFields(*p.component), JsonView{&fields}, paths, error)) {
      throw std::runtime_error(p.where + ": " + error);
    }
  }
  return root;
}

// The reader keeps a reference, so the registry must outlive it; types registered later are found
// too.
TemplateReader ComponentTreeReader(const ComponentRegistry& registry) {
  return [&registry](std::string_view name, const nlohmann::ordered_json& json) {
    return ReadComponentTree(json, name, registry);
  };
}
