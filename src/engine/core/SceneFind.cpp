// Finding objects and components of a scene's tree.
#include "engine/core/Scene.h"

// The searches go depth first, a parent before its children, through ForEachActive, which skips a
// hidden object with all that is under it; CollectTagged walks the tree itself to reach those too.
// A pending Destroy is not checked, so such an object is still found until the end of the frame.
GameObject* Scene::Find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    Transform* t = root_->transform().Find(nameOrPath);
    // A hidden object at the path gives null; no second match is looked for.
    return t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
  }
  GameObject* found = nullptr;
  ForEachActive([&](GameObject& o) {
    if (o.name == nameOrPath) found = &o;
    return !found;
  });
  return found;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  ForEachActive([&](GameObject& o) {
    if (o.tag == tag) found = &o;
    return !found;
  });
  return found;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  ForEachActive([&](GameObject& o) {
    if (o.tag == tag) found.push_back(&o);
    return true;
  });
  return found;
}

static void CollectTagged(const GameObject& object, std::string_view tag,
                          std::vector<GameObject*>& found) {
  // Only children are tested, so the scene's root never gets into the result.
  for (int i = 0; i < object.transform().childCount(); ++i) {
    GameObject* child = object.transform().GetChild(i)->gameObject();
    if (child->tag == tag) found.push_back(child);
    CollectTagged(*child, tag, found);
  }
}

std::vector<GameObject*> Scene::FindGameObjectsWithTagIncludingInactive(
    std::string_view tag) const {
  std::vector<GameObject*> found;
  CollectTagged(*root_, tag, found);
  return found;
}

Component* Scene::FindComponentByTypeName(std::string_view typeName, int index) const {
  Component* found = nullptr;
  ForEachActive([&](GameObject& o) {
    for (const auto& c : o.components()) {
      // The index drops only on a name match: given 1, the first match compares 1 and leaves 0,
      // the second is returned.
      if (c->TypeName() == typeName && index-- == 0) {
        found = c.get();
        return false;
      }
    }
    return true;
  });
  return found;
}
