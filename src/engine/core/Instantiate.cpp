/*
 * Copies an object tree into the scene in two passes. The first builds every object and empty
 * component and notes each original with its copy; the second copies the field values, when all
 * pairs are known and a reference to any part of the original can be led to its copy. Only then is
 * the copy put under the parent, or the scene's root, and activated if the scene runs.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"

// Originals sorted by address, so that a template of a few dozen objects maps in a few steps.
class CopiedTreeRemap final : public ObjectRemap {
 public:
  void Add(GameObject* from, GameObject* to) { objects_.emplace_back(from, to); }
  void Add(Component* from, Component* to) { components_.emplace_back(from, to); }
  // Map searches by halving, so this must run after the last Add and before the first Map.
  void Seal() {
    std::sort(objects_.begin(), objects_.end());
    std::sort(components_.begin(), components_.end());
  }
  GameObject* Map(GameObject* original) const override { return Lookup(objects_, original); }
  Component* Map(Component* original) const override { return Lookup(components_, original); }

  const std::vector<std::pair<Component*, Component*>>& components() const { return components_; }

 private:
  template <class T>
  static T* Lookup(const std::vector<std::pair<T*, T*>>& table, T* key) {
    // A null second member sorts before any copy, so the search lands on the entry of key if there
    // is one.
    auto it = std::lower_bound(table.begin(), table.end(), std::pair<T*, T*>(key, nullptr));
    // A pointer from outside the copied tree maps to itself, so such references go on naming the
    // same object.
    return it != table.end() && it->first == key ? it->second : key;
  }
  std::vector<std::pair<GameObject*, GameObject*>> objects_;
  std::vector<std::pair<Component*, Component*>> components_;
};

// Copies objects, placement and empty components; no scene yet, so no lifecycle calls.
static std::unique_ptr<GameObject> CopyTree(const GameObject& original, CopiedTreeRemap& remap) {
  auto copy = std::make_unique<GameObject>(original.name, nullptr);
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->SetActive(original.activeSelf());
  Transform& t = copy->transform();
  t.SetLocalPosition(original.transform().localPosition());
  t.SetLocalRotation(original.transform().localRotation());
  t.SetLocalScale(original.transform().localScale());
  remap.Add(const_cast<GameObject*>(&original), copy.get());
  for (const auto& c : original.components()) {
    Component* made = copy->AddComponentClone(c->CloneEmpty());
    // Without a scene this sets the flag alone; OnEnable waits for activation.
    made->SetEnabled(c->enabled());
    remap.Add(c.get(), made);
  }
  for (int i = 0; i < original.transform().childCount(); ++i) {
    copy->AdoptDetached(CopyTree(*original.transform().GetChild(i)->gameObject(), remap));
  }
  return copy;
}

static std::unique_ptr<GameObject> DeepCopy(const GameObject& original) {
  CopiedTreeRemap remap;
  std::unique_ptr<GameObject> copy = CopyTree(original, remap);
  remap.Seal();
  for (const auto& [from, to] : remap.components()) {
    CopyFields(ListFields(*to), ListFields(*from), remap);
  }
  return copy;
}

GameObject* Scene::Instantiate(const GameObject& original, GameObject* parent) {
  std::unique_ptr<GameObject> copy = DeepCopy(original);
  GameObject* raw = copy.get();
  (parent ? parent : root_.get())->AdoptDetached(std::move(copy));
  // Comes last, so that lifecycle calls find the fields filled and the object in its place in the
  // tree.
  if (running_ && raw->activeInHierarchy()) Activate(*raw);
  return raw;
}

GameObject* Scene::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                               GameObject* parent) {
  std::unique_ptr<GameObject> copy = DeepCopy(original);
  GameObject* raw = copy.get();
  Transform& t = raw->transform();
  const Transform* p = parent ? &parent->transform() : nullptr;
  const Vector3 worldScale = original.transform().localScale();
  // Position and rotation are given in world space, and the parent's are taken out to get local
  // ones.
  t.SetLocalPosition(p ? p->InverseTransformPoint(position) : position);
  t.SetLocalRotation(p ? glm::inverse(p->rotation()) * rotation : rotation);
  if (p) {
    const Vector3 ps = p->lossyScale();
    // The original's local scale is divided by the parent's overall scale: 1 under a parent of 2
    // gives 0.5, which shows as 1. An axis the parent flattens to 0 gets 0 instead of a division
    // by zero.
    t.SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                     ps.z != 0 ? worldScale.z / ps.z : 0});
  }
  (parent ? parent : root_.get())->AdoptDetached(std::move(copy));
  if (running_ && raw->activeInHierarchy()) Activate(*raw);
  return raw;
}
