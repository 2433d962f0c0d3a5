#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Scene;

// A node of a scene (or of a template, which belongs to no running scene). "Shown" and "hidden"
// are its own active flag; it takes part in the game only while it and all its parents are active.
class GameObject {
 public:
  GameObject(std::string name, Scene* scene);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  // The scene whose tree holds the object; null for templates.
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }
  // Destroy was called; the object goes at the end of the frame.
  bool destroyPending() const { return destroyPending_; }

  // A new child at the end of this object's children, in the same scene.
  GameObject* CreateChild(std::string childName);
  // Moves a tree that belongs to no scene under this object, as its last child. It joins this
  // object's scene without lifecycle calls; the caller activates it.
  void AdoptDetached(std::unique_ptr<GameObject> tree);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* c = owned.get();
    Attach(std::move(owned));
    return c;
  }
  Component* AddComponentClone(std::unique_ptr<Component> component) {
    Component* c = component.get();
    Attach(std::move(component));
    return c;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
  }
  // This object first, then its children depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (int i = 0; i < transform_.childCount(); ++i) {
      if (T* t = transform_.GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive))
        return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
  }

  // Removes the component at the end of the frame, after its OnDisable and OnDestroy (at once
  // on a template). The object's Transform is not a component and stays.
  void RemoveComponent(Component* component);
  template <class T>
  bool RemoveComponent() {
    T* c = GetComponent<T>();
    RemoveComponent(c);
    return c != nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Moves on whenever a component is added or removed; caches of components compare it.
  std::uint64_t componentsVersion() const { return componentsVersion_; }
  const LifeToken& lifeToken() const { return life_; }

 private:
  friend class Scene;
  friend class Transform;
  void Attach(std::unique_ptr<Component> component);
  void JoinScene(Scene* scene);
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (int i = 0; i < transform_.childCount(); ++i) {
      transform_.GetChild(i)->gameObject()->CollectInChildren(found, includeInactive);
    }
  }

  LifeToken life_;
  Transform transform_;
  Scene* scene_;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint64_t componentsVersion_ = 0;
  bool active_ = true;
  bool destroyPending_ = false;
  bool isSceneRoot_ = false;
  bool tornDown_ = false;
};
