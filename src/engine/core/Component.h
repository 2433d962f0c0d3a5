#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Reflection.h"
#include "engine/routine/Routine.h"

class GameObject;
class Transform;
class Scene;
class Collider2D;
struct Collision2D;

// A piece of behaviour on a scene object. The engine calls, in this order over a life:
// Awake (set-up, once, when the object is first active), OnEnable, Start (once, before the first
// Update), Update per frame and FixedUpdate per physics step while enabled, OnDisable, OnDestroy.
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  // The scene of the object; components on templates have none.
  Scene* scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // The class name, as scripts and the log name it.
  virtual const std::string& TypeName() const = 0;
  // Lists every field once, by name, in declaration order.
  virtual void Reflect(FieldVisitor&) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // 2D physics, delivered after the step that made the contact.
  virtual void OnTriggerEnter2D(Collider2D*) {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}

  // The pointer on this object's 3D collider. A tap is a press and a release on the same collider.
  virtual void OnMouseDown() {}
  virtual void OnMouseUpAsButton() {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}

  void StartCoroutine(Routine routine);
  void StopAllCoroutines();

  // A new component of the same type, with default state.
  virtual std::unique_ptr<Component> CloneEmpty() const = 0;

  // The concrete class, as ComponentClassId<T>() names it: equal ids, the same class.
  const void* classId() const { return classId_; }

 protected:
  const void* classId_ = nullptr;

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // enabled on an active object in a running scene: gets updates
  // Places in the scene's lists of components that are called each frame and each step (-1: in
  // none); a component whose class leaves Update or FixedUpdate empty joins neither list.
  int updateIndex_ = -1;
  int fixedUpdateIndex_ = -1;

 protected:
  bool hasUpdate_ = true;
  bool hasFixedUpdate_ = true;
};

std::string DemangledTypeName(const std::type_info& type);

// One address a class: an inline variable has a single instance in the whole program.
template <class T>
inline constexpr char kComponentClassTag = 0;
template <class T>
constexpr const void* ComponentClassId() {
  return &kComponentClassTag<T>;
}

// Base of every concrete component: supplies the type name and the empty clone.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  // The most derived class's constructor runs last, so its id is the one kept. A class that
  // overrides neither Update nor FixedUpdate (itself or through a base) is never called for them.
  ComponentOf() {
    this->classId_ = ComponentClassId<Derived>();
    this->hasUpdate_ = !std::is_same_v<decltype(&Derived::Update), void (Component::*)()>;
    this->hasFixedUpdate_ = !std::is_same_v<decltype(&Derived::FixedUpdate), void (Component::*)()>;
  }
  const std::string& TypeName() const override {
    static const std::string name = DemangledTypeName(typeid(Derived));
    return name;
  }
  std::unique_ptr<Component> CloneEmpty() const override { return std::make_unique<Derived>(); }
};
