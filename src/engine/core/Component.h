#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/routine/Routine.h"

class GameObject;
class Transform;
class Scene;
class Collider2D;
struct Collision2D;

// A piece of behaviour on a scene object. The engine calls, in this order over a life:
// Awake (set-up, once, when the object is first active), OnEnable, Start (once, before the first
// Update), Update and LateUpdate per frame and FixedUpdate per physics step while enabled,
// OnDisable, OnDestroy. Whatever an OnDestroy starts (routines, components, children) goes with
// the object. An exception thrown out of a call, a MissingReferenceError among them, is logged
// with the component and its object, and the game goes on.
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
  // Per frame, after every Update and the routines: follow what the updates moved.
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // 2D physics, delivered after the step that made the contact.
  virtual void OnTriggerEnter2D(Collider2D*) {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  // The contact of a step ended in a later step.
  virtual void OnTriggerExit2D(Collider2D*) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}

  // The pointer on this object's 3D collider. A tap is a press and a release on the same collider.
  virtual void OnMouseDown() {}
  virtual void OnMouseUpAsButton() {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}

  // The app went to the background (true: minimized, another app or tab in front) or came back.
  virtual void OnApplicationPause(bool) {}

  RoutineHandle StartCoroutine(Routine routine);
  // Stops one routine of this component; a routine that has ended is not an error. A handle of
  // another component's routine is refused with an error line, and that routine goes on.
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // A new component of the same type, with default state.
  virtual std::unique_ptr<Component> CloneEmpty() const = 0;

  const LifeToken& lifeToken() const { return life_; }

  // The concrete class, as ComponentClassId<T>() names it: equal ids, the same class.
  const void* classId() const { return classId_; }

 protected:
  const void* classId_ = nullptr;

 private:
  friend class GameObject;
  friend class Scene;
  friend class RoutineScheduler;
  LifeToken life_;
  // The ids of the routines this component runs, so that stopping them costs only those.
  std::vector<std::uint64_t> routineIds_;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyCalled_ = false;
  bool removePending_ = false;
  // The frame of the last Update and LateUpdate, and the scene's step of the last FixedUpdate.
  long long updatedFrame_ = -1;
  long long lateUpdatedFrame_ = -1;
  long long fixedUpdatedStep_ = -1;
  bool live_ = false;  // enabled on an active object in a running scene: gets updates
  // Places in the scene's lists of components that are called each frame and each step (-1: in
  // none); a component whose class leaves Update, LateUpdate or FixedUpdate empty joins no list
  // for it.
  int updateIndex_ = -1;
  int lateUpdateIndex_ = -1;
  int fixedUpdateIndex_ = -1;

 protected:
  bool hasUpdate_ = true;
  bool hasLateUpdate_ = true;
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
  // overrides none of Update, LateUpdate and FixedUpdate (itself or through a base) is never
  // called for them.
  ComponentOf() {
    this->classId_ = ComponentClassId<Derived>();
    this->hasUpdate_ = !std::is_same_v<decltype(&Derived::Update), void (Component::*)()>;
    this->hasLateUpdate_ = !std::is_same_v<decltype(&Derived::LateUpdate), void (Component::*)()>;
    this->hasFixedUpdate_ = !std::is_same_v<decltype(&Derived::FixedUpdate), void (Component::*)()>;
  }
  const std::string& TypeName() const override {
    static const std::string name = DemangledTypeName(typeid(Derived));
    return name;
  }
  std::unique_ptr<Component> CloneEmpty() const override { return std::make_unique<Derived>(); }
};
