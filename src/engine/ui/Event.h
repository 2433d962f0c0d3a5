#pragma once
// A UI event (a button's click, a toggle's change) with two kinds of listeners:
// - persistent listeners: the scene's configuration, set up by the scene author. Code never
//   removes them; Instantiate copies them, and a listener bound to a target object or component
//   inside the copied tree is bound to the copy's counterpart.
// - listeners added by code (AddListener): removed by RemoveListener / RemoveAllListeners, not
//   copied by Instantiate.
// Invoke calls the persistent listeners first, then the others, each in the order added. A listener
// added or removed during Invoke takes effect from the next Invoke. A persistent listener whose
// target was destroyed is skipped; Invoke returns how many were, for the caller to log.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = int;

  // ---- configuration ----
  void AddPersistentListener(Listener listener) {
    Persistent p;
    p.call = [l = std::move(listener)](GameObject*, Component*, Args... a) { l(a...); };
    persistent_.push_back(std::move(p));
  }
  // call(target, args...) with target a component or a GameObject; Instantiate rebinds it.
  // A listener whose target is null is not called.
  template <class T, class F>
  void AddPersistentListener(T* target, F call) {
    Persistent p;
    p.bound = true;
    if constexpr (std::is_same_v<T, GameObject>) {
      p.object = target;
      p.call = [call](GameObject* o, Component*, Args... a) { call(*o, a...); };
    } else {
      static_assert(std::is_base_of_v<Component, T>, "a target is a GameObject or a component");
      p.component = target;
      p.call = [call](GameObject*, Component* c, Args... a) { call(*static_cast<T*>(c), a...); };
    }
    persistent_.push_back(std::move(p));
  }
  int persistentListenerCount() const { return static_cast<int>(persistent_.size()); }

  // ---- code ----
  ListenerId AddListener(Listener listener) {
    runtime_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(runtime_, [id](const Runtime& r) { return r.id == id; });
  }
  // Removes every listener added by code; the persistent ones stay.
  void RemoveAllListeners() { runtime_.clear(); }
  int listenerCount() const { return static_cast<int>(runtime_.size()); }

  int Invoke(Args... args) const {
    const std::vector<Persistent> persistent = persistent_;
    const std::vector<Runtime> runtime = runtime_;
    int skipped = 0;
    for (const Persistent& p : persistent) {
      if (p.object.missing() || p.component.missing()) {
        ++skipped;
      } else if (!p.bound || p.object || p.component) {
        p.call(p.object.get(), p.component.get(), args...);
      }
    }
    for (const Runtime& r : runtime) r.call(args...);
    return skipped;
  }

  // Instantiate: the copy takes the persistent listeners, targets remapped into the copied tree.
  void CopyPersistentFrom(const Event& original, const ObjectRemap& remap) {
    persistent_ = original.persistent_;
    for (Persistent& p : persistent_) {
      if (GameObject* o = p.object.get()) p.object = remap.Map(o);
      if (Component* c = p.component.get()) p.component = remap.Map(c);
    }
  }

 private:
  struct Persistent {
    Ref<GameObject> object;
    Ref<Component> component;
    bool bound = false;
    std::function<void(GameObject*, Component*, Args...)> call;
  };
  struct Runtime {
    ListenerId id;
    Listener call;
  };
  std::vector<Persistent> persistent_;
  std::vector<Runtime> runtime_;
  ListenerId lastId_ = 0;
};

using ClickEvent = Event<>;

// Reflection: an event is a value; it prints as its listener counts and copies as above.
template <class... Args>
struct FieldTraits<Event<Args...>> {
  using E = Event<Args...>;
  static constexpr FieldKind Kind() { return FieldKind::Value; }
  static void Copy(void* dst, const void* src, const ObjectRemap& remap) {
    static_cast<E*>(dst)->CopyPersistentFrom(*static_cast<const E*>(src), remap);
  }
  static GameObject* Object(const void*) { return nullptr; }
  static Component* ComponentOf(const void*) { return nullptr; }
  static std::size_t Size(const void*) { return 0; }
  static FieldRef Element(void*, std::size_t) { return {}; }
  static void ReflectRecord(void*, FieldVisitor&) {}
};

template <class... Args>
struct FieldJson<Event<Args...>> {
  using E = Event<Args...>;
  static void Write(const void* member, std::string& out) {
    const E& e = *static_cast<const E*>(member);
    out += "{\"persistentListeners\":";
    WriteJsonInteger(e.persistentListenerCount(), out);
    out += ",\"listeners\":";
    WriteJsonInteger(e.listenerCount(), out);
    out += '}';
  }
  // Listeners are wired in code; a template may not name any.
  static bool Read(void*, JsonView, const FieldReadContext&, std::string& error) {
    error = "events are wired in code, not in content";
    return false;
  }
};
