#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Math.h"
#include "engine/routine/RoutineScheduler.h"

class Engine;
class Log;
struct Platform;

// One loaded scene: its object tree, its templates, its routines and its systems.
class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }
  Platform& platform() const;
  Log& log() const;
  // True once the scene's set-up has begun: new objects and components get their calls at once.
  bool running() const { return running_; }
  // True while the scene's objects are torn down as it is left.
  bool unloading() const { return unloading_; }

  // ---- building ----
  GameObject* CreateObject(std::string objectName, GameObject* parent = nullptr);
  // A template: owned by the scene, outside its tree, never active in it.
  GameObject* CreateTemplate(std::string objectName);
  GameObject* AdoptTemplate(std::unique_ptr<GameObject> tmpl);
  std::vector<GameObject*> rootObjects() const;
  // The templates, in the order they were made or adopted.
  std::vector<const GameObject*> templates() const;
  GameObject* root() { return root_.get(); }
  const GameObject* root() const { return root_.get(); }

  // ---- lifetime ----
  // A deep copy of original with every component's state; references into the copied tree
  // point into the copy. The copy keeps original's local placement under parent.
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // The copy is made at a world placement, then attached to parent keeping that placement.
  GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                          GameObject* parent);
  // At the end of the frame, or after delaySeconds of scene time.
  void Destroy(GameObject* object, double delaySeconds = 0);

  // ---- finding (active objects only) ----
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // Every object of the tree with that tag, hidden ones (and those under hidden parents) too.
  std::vector<GameObject*> FindGameObjectsWithTagIncludingInactive(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    ForEachActive([&](GameObject& o) {
      if (!found) found = o.GetComponent<T>();
      return !found;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> found;
    ForEachActive([&](GameObject& o) {
      for (T* t : o.GetComponents<T>()) found.push_back(t);
      return true;
    });
    return found;
  }
  // The index-th component of that type name among active objects, in scene order.
  Component* FindComponentByTypeName(std::string_view typeName, int index = 0) const;
  // Visits active objects depth first; the visitor returns false to stop.
  template <class F>
  void ForEachActive(F&& visit) const {
    for (const auto& child : root_->transform().children_) {
      if (!VisitActive(*child, visit)) return;
    }
  }

  // ---- systems ----
  template <class S>
  S& System() {
    if (S* s = FindSystem<S>()) return *s;
    auto made = std::make_unique<S>(*this);
    S& ref = *made;
    systems_.push_back(std::move(made));
    return ref;
  }
  template <class S>
  S* FindSystem() const {
    for (const auto& s : systems_) {
      const SceneSystem& system = *s;
      if (typeid(system) == typeid(S)) return static_cast<S*>(s.get());
    }
    return nullptr;
  }

  RoutineScheduler& routines() { return routines_; }
  RoutineClock routineClock() const;

  // ---- changes ----
  // Counts the changes of the tree that can move, show or hide something: activation, components
  // added, enabled or disabled, children added, reordered or freed, a scale set. One change that
  // sets up a whole subtree (an activation, a copy placed) is told once, for its top object.
  // Systems that keep what they found in the tree compare it rather than search again; each is told
  // where it was.
  std::uint64_t changeCount() const { return changeCount_; }
  void NoteChange(GameObject& where);

  // ---- pointer routing, asked of every system ----
  bool PointerBlockedAt(Vector2 screenPoint) const;
  std::optional<Vector2> ScreenPointOf(const GameObject& object) const;
  GameObject* LastTapReceiver() const;

  // ---- driven by the engine ----
  // Set-up of every component of every active object, then start of all of them.
  void Begin();
  void RunFixedStep(float dt);
  void RunFrame(float dt);
  void EndOfFrame();

  // ---- called by objects and components ----
  void HierarchyActivationChanged(GameObject& object, bool wasActive);
  void ObjectAdded(GameObject& object);
  void ComponentAdded(Component& component);
  void EnableComponent(Component& component);
  void Unlist(Component& component);
  void DisableComponent(Component& component);
  void RemoveComponentAtEndOfFrame(Component& component);

  // Runs one engine call into a component; an exception is logged and the game goes on.
  template <class F>
  void Guard(Component& component, const char* call, F&& f);

 private:
  template <class F>
  static bool VisitActive(GameObject& o, F& visit) {
    if (!o.activeSelf()) return true;
    if (!visit(o)) return false;
    for (const auto& child : o.transform().children_) {
      if (!VisitActive(*child, visit)) return false;
    }
    return true;
  }
  void Activate(GameObject& object);
  void ActivateChildren(GameObject& object);
  void Deactivate(GameObject& object, bool tearingDown);
  void RunPendingStarts();
  void RemovePending();
  void DestroyPending();
  void DestroyNow(GameObject& object);
  void TearDown(GameObject& object);
  bool CallOnDestroy(GameObject& object);
  void Release(GameObject& object);
  void CompactLive();
  void RemoveComponentNow(Component& component);
  void LogFailure(Component& component, const char* call, const char* what);

  Engine& engine_;
  std::string name_;
  std::unique_ptr<GameObject> root_;
  std::vector<std::unique_ptr<GameObject>> templates_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  RoutineScheduler routines_;
  // Live components whose class has an Update, and those with a FixedUpdate, in enabling order.
  std::vector<Component*> updates_;
  std::vector<Component*> lateUpdates_;
  std::vector<Component*> fixedUpdates_;
  std::vector<Component*> startQueue_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingRemoval_;
  struct TimedDestroy {
    GameObject* object;
    double at;
  };
  std::vector<TimedDestroy> timedDestroy_;
  long long fixedStepCount_ = 0;
  bool running_ = false;
  bool unloading_ = false;
  bool liveDirty_ = false;
  std::uint64_t changeCount_ = 0;
};

template <class F>
void Scene::Guard(Component& component, const char* call, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    LogFailure(component, call, e.what());
  } catch (...) {
    LogFailure(component, call, "unknown error");
  }
}
