/*
 * Changes an object's tree, active flag and components, and reports new children, new components
 * and activation to the scene. On a template, where scene_ is null, the same calls change only the
 * data.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

GameObject::GameObject(std::string objectName, Scene* scene)
    : name(std::move(objectName)), transform_(*this), scene_(scene) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o;
       o = o->transform_.parent_ ? &o->transform_.parent_->owner_ : nullptr) {
    if (!o->active_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  // Taken before the flag changes, as it cannot be worked out afterwards. A child switched on
  // under a hidden parent was inactive and still is.
  const bool wasActive = activeInHierarchy();
  active_ = active;
  if (scene_) scene_->HierarchyActivationChanged(*this, wasActive);
}

GameObject* GameObject::CreateChild(std::string childName) {
  auto child = std::make_unique<GameObject>(std::move(childName), scene_);
  GameObject* raw = child.get();
  transform_.Adopt(std::move(child));
  if (scene_) scene_->ObjectAdded(*raw);
  return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The back pointer must be set before the scene hears of the component, whose scene() goes
  // through it.
  component->gameObject_ = this;
  Component& c = *component;
  components_.push_back(std::move(component));
  ++componentsVersion_;
  if (scene_) scene_->ComponentAdded(c);
}

void GameObject::RemoveComponent(Component* component) {
  if (!component || component->gameObject_ != this) return;
  if (scene_) {
    scene_->RemoveComponentAtEndOfFrame(*component);
  } else {
    std::erase_if(components_, [&](const auto& c) { return c.get() == component; });
    ++componentsVersion_;
  }
}

void GameObject::AdoptDetached(std::unique_ptr<GameObject> tree) {
  // The reference is taken first because tree is empty after the move.
  GameObject& t = *tree;
  transform_.Adopt(std::move(tree));
  t.JoinScene(scene_);
}

void GameObject::JoinScene(Scene* scene) {
  scene_ = scene;
  for (const auto& child : transform_.children_) child->JoinScene(scene);
}
