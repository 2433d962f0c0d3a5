#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

Scene::Scene(Engine& engine, std::string sceneName)
    : engine_(engine),
      name_(std::move(sceneName)),
      root_(std::make_unique<GameObject>("", this)),
      routines_(*engine.platform().log) {
  root_->isSceneRoot_ = true;
}

Scene::~Scene() {
  unloading_ = true;
  routines_.StopEverything();
  if (running_) {
    // OnDestroy may make new objects; they go with the scene, with their own OnDestroy.
    for (bool more = true; more;) {
      more = false;
      for (GameObject* o : rootObjects()) {
        if (o->tornDown_) continue;
        TearDown(*o);
        more = true;
      }
    }
  }
  running_ = false;
  // Objects go before the systems: their components let go of bodies and tweens on the way out.
  root_.reset();
  templates_.clear();
  systems_.clear();
}

Platform& Scene::platform() const {
  return engine_.platform();
}
Log& Scene::log() const {
  return *engine_.platform().log;
}

GameObject* Scene::CreateObject(std::string objectName, GameObject* parent) {
  return (parent ? parent : root_.get())->CreateChild(std::move(objectName));
}

GameObject* Scene::CreateTemplate(std::string objectName) {
  return AdoptTemplate(std::make_unique<GameObject>(std::move(objectName), nullptr));
}

GameObject* Scene::AdoptTemplate(std::unique_ptr<GameObject> tmpl) {
  templates_.push_back(std::move(tmpl));
  return templates_.back().get();
}

std::vector<const GameObject*> Scene::templates() const {
  std::vector<const GameObject*> all;
  for (const auto& t : templates_) all.push_back(t.get());
  return all;
}

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& c : root_->transform().children_) roots.push_back(c.get());
  return roots;
}

// ---- lifecycle ----

void Scene::Begin() {
  running_ = true;
  Activate(*root_);
  RunPendingStarts();
}

void Scene::Activate(GameObject& object) {
  if (!object.activeSelf()) return;
  // Components and children may be added, and the object hidden, by the calls made here: count
  // on every pass, and stop as soon as the object is no longer active.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (!object.activeInHierarchy()) return;
    Component& c = *object.components_[i];
    if (!c.awakened_) {
      c.awakened_ = true;
      Guard(c, "Awake", [&] { c.Awake(); });
      if (!object.activeInHierarchy()) return;
    }
    if (c.enabled_ && !c.live_) EnableComponent(c);
  }
  ActivateChildren(object);
}

// Awake and OnEnable may move children away, add some or reorder them: the walk goes over the
// children as they were, wherever they went, then over those that joined meanwhile. Activating
// an object that is already awake and enabled changes nothing.
void Scene::ActivateChildren(GameObject& object) {
  const auto& children = object.transform_.children_;
  if (children.empty()) return;
  std::vector<Ref<GameObject>> walked;
  walked.reserve(children.size());
  for (const auto& child : children) walked.emplace_back(child.get());
  for (const Ref<GameObject>& child : walked) {
    if (!object.activeInHierarchy()) return;
    if (GameObject* c = child.get(); c && c->activeInHierarchy()) Activate(*c);
  }
  bool joined = children.size() != walked.size();
  for (std::size_t i = 0; !joined && i < children.size(); ++i) {
    joined = children[i].get() != walked[i].get();
  }
  for (std::size_t i = 0; joined && i < children.size(); ++i) {
    if (!object.activeInHierarchy()) return;
    GameObject* c = children[i].get();
    const bool seen = std::any_of(walked.begin(), walked.end(),
                                  [&](const Ref<GameObject>& w) { return w.get() == c; });
    if (!seen) Activate(*c);
  }
}

// OnDisable may add components, move children away or show the object again. A child that left
// is no longer this object's to deactivate; an object shown again keeps running.
void Scene::Deactivate(GameObject& object, bool tearingDown) {
  auto goesOn = [&] { return tearingDown || !object.activeInHierarchy(); };
  for (std::size_t i = 0; i < object.components_.size() && goesOn(); ++i) {
    Component& c = *object.components_[i];
    // Stopped before the OnDisable: if it shows the object again, what OnEnable starts survives.
    routines_.StopAll(&c);
    if (c.live_) DisableComponent(c);
  }
  std::vector<Ref<GameObject>> children;
  children.reserve(object.transform_.children_.size());
  for (const auto& child : object.transform_.children_) children.emplace_back(child.get());
  for (const Ref<GameObject>& child : children) {
    if (!goesOn()) return;
    GameObject* c = child.get();
    if (c && c->transform_.parent_ == &object.transform_ && c->activeSelf())
      Deactivate(*c, tearingDown);
  }
}

void Scene::NoteChange(GameObject& where) {
  ++changeCount_;
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->ObjectChanged(where);
}

void Scene::HierarchyActivationChanged(GameObject& object, bool wasActive) {
  NoteChange(object);
  if (!running_) return;
  const bool now = object.activeInHierarchy();
  if (wasActive == now) return;
  if (now) {
    Activate(object);
  } else {
    Deactivate(object, false);
  }
}

void Scene::ObjectAdded(GameObject&) {}

void Scene::ComponentAdded(Component& c) {
  NoteChange(*c.gameObject());
  if (!running_ || !c.gameObject()->activeInHierarchy()) return;
  c.awakened_ = true;
  Guard(c, "Awake", [&] { c.Awake(); });
  if (c.enabled_ && !c.live_ && c.gameObject()->activeInHierarchy()) EnableComponent(c);
}

void Scene::EnableComponent(Component& c) {
  if (!c.awakened_) {
    c.awakened_ = true;
    Guard(c, "Awake", [&] { c.Awake(); });
  }
  c.live_ = true;
  if (c.hasUpdate_) {
    c.updateIndex_ = static_cast<int>(updates_.size());
    updates_.push_back(&c);
  }
  if (c.hasLateUpdate_) {
    c.lateUpdateIndex_ = static_cast<int>(lateUpdates_.size());
    lateUpdates_.push_back(&c);
  }
  if (c.hasFixedUpdate_) {
    c.fixedUpdateIndex_ = static_cast<int>(fixedUpdates_.size());
    fixedUpdates_.push_back(&c);
  }
  Guard(c, "OnEnable", [&] { c.OnEnable(); });
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(&c);
  }
}

// Out of the frame's and the step's lists; the lists close their gaps at the end of the frame.
void Scene::Unlist(Component& c) {
  c.live_ = false;
  const auto clear = [](std::vector<Component*>& list, int& index) {
    if (index >= 0) list[static_cast<std::size_t>(index)] = nullptr;
    index = -1;
  };
  clear(updates_, c.updateIndex_);
  clear(lateUpdates_, c.lateUpdateIndex_);
  clear(fixedUpdates_, c.fixedUpdateIndex_);
  liveDirty_ = true;
}

void Scene::DisableComponent(Component& c) {
  if (!c.live_) return;
  Unlist(c);
  Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

void Scene::RunPendingStarts() {
  // Starts may enable more components; those start in the same pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (!c) continue;
    c->startQueued_ = false;
    if (c->live_ && !c->started_) {
      c->started_ = true;
      Guard(*c, "Start", [&] { c->Start(); });
    }
  }
  startQueue_.clear();
}

// One rule for the three passes: a component is called at most once a pass, and one enabled
// again during the pass (disabled and enabled by another, say) is met again at the end of the
// list and still called. One enabled for the first time waits for its Start.
void Scene::RunFixedStep(float dt) {
  RunPendingStarts();
  const long long step = ++fixedStepCount_;
  for (std::size_t i = 0; i < fixedUpdates_.size(); ++i) {
    Component* c = fixedUpdates_[i];
    if (!c || !c->started_ || c->fixedUpdatedStep_ == step) continue;
    c->fixedUpdatedStep_ = step;
    Guard(*c, "FixedUpdate", [&] { c->FixedUpdate(); });
  }
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(dt);
}

void Scene::RunFrame(float dt) {
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeUpdate();
  RunPendingStarts();
  const long long frame = engine_.time().frameCount;
  for (std::size_t i = 0; i < updates_.size(); ++i) {
    Component* c = updates_[i];
    if (!c || !c->started_ || c->updatedFrame_ == frame) continue;
    c->updatedFrame_ = frame;
    Guard(*c, "Update", [&] { c->Update(); });
  }
  routines_.Tick(routineClock());
  for (std::size_t i = 0; i < lateUpdates_.size(); ++i) {
    Component* c = lateUpdates_[i];
    if (!c || !c->started_ || c->lateUpdatedFrame_ == frame) continue;
    c->lateUpdatedFrame_ = frame;
    Guard(*c, "LateUpdate", [&] { c->LateUpdate(); });
  }
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterUpdate(dt);
}

static void Compact(std::vector<Component*>& list, int Component::*index) {
  std::erase(list, nullptr);
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->*index = static_cast<int>(i);
}

RoutineClock Scene::routineClock() const {
  const Time& t = engine_.time();
  return {t.time, t.unscaledTime, t.frameCount};
}

void Scene::CompactLive() {
  if (!liveDirty_) return;
  Compact(updates_, &Component::updateIndex_);
  Compact(lateUpdates_, &Component::lateUpdateIndex_);
  Compact(fixedUpdates_, &Component::fixedUpdateIndex_);
  liveDirty_ = false;
}

// ---- destruction ----

void Scene::Destroy(GameObject* object, double delaySeconds) {
  if (!object || object->destroyPending_ || object == root_.get()) return;
  if (object->scene_ != this) {
    log().Error("Destroy: \"" + object->name +
                "\" is a template or belongs to another scene; it stays");
    return;
  }
  if (delaySeconds > 0) {
    timedDestroy_.push_back({object, engine_.time().time + delaySeconds});
    return;
  }
  object->destroyPending_ = true;
  pendingDestroy_.push_back(object);
}

void Scene::EndOfFrame() {
  // What the frame switched on starts before the frame is drawn: a panel shown by a routine
  // would otherwise show one frame of labels not yet filled in.
  RunPendingStarts();
  const double now = engine_.time().time;
  for (std::size_t i = 0; i < timedDestroy_.size();) {
    if (timedDestroy_[i].at <= now + 1e-6) {
      GameObject* o = timedDestroy_[i].object;
      timedDestroy_.erase(timedDestroy_.begin() + static_cast<std::ptrdiff_t>(i));
      Destroy(o);
    } else {
      ++i;
    }
  }
  // Every OnDestroy may remove components and destroy objects; all of it goes in this frame.
  while (!pendingRemoval_.empty() || !pendingDestroy_.empty()) {
    RemovePending();
    DestroyPending();
  }
  CompactLive();
}

// A removed component's OnDestroy may remove more; an object already gone took its own along.
void Scene::RemovePending() {
  while (!pendingRemoval_.empty()) {
    std::vector<Ref<Component>> batch;
    batch.swap(pendingRemoval_);
    for (const Ref<Component>& entry : batch) {
      if (Component* c = entry.get()) RemoveComponentNow(*c);
    }
  }
}

// OnDestroy may destroy more objects; those go in the same pass. Entries are references: an
// object freed with an earlier one (moved under it by an OnDestroy) reads as gone.
void Scene::DestroyPending() {
  while (!pendingDestroy_.empty()) {
    std::vector<Ref<GameObject>> batch;
    batch.swap(pendingDestroy_);
    for (const Ref<GameObject>& entry : batch) {
      GameObject* o = entry.get();
      if (!o) continue;
      // An object whose ancestor also goes is freed with that ancestor.
      bool ancestorGoes = false;
      for (Transform* p = o->transform().parent(); p && !ancestorGoes; p = p->parent()) {
        ancestorGoes = p->gameObject()->destroyPending_;
      }
      if (!ancestorGoes) DestroyNow(*o);
    }
  }
}

// Every OnDisable and OnDestroy of the subtree runs before any system hears that an object goes,
// and what those calls started (routines, components, children) goes with the subtree.
void Scene::TearDown(GameObject& object) {
  for (bool calledSome = true; calledSome;) {
    if (running_ && object.activeInHierarchy()) Deactivate(object, true);
    calledSome = CallOnDestroy(object);
  }
  Release(object);
}

bool Scene::CallOnDestroy(GameObject& object) {
  bool called = false;
  for (std::size_t i = 0; i < object.transform_.children_.size(); ++i) {
    called = CallOnDestroy(*object.transform_.children_[i]) || called;
  }
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (!c.awakened_ || c.destroyCalled_) continue;
    c.destroyCalled_ = true;
    called = true;
    if (c.live_) DisableComponent(c);
    Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
  }
  return called;
}

void Scene::Release(GameObject& object) {
  object.tornDown_ = true;
  for (const auto& child : object.transform_.children_) Release(*child);
  for (const auto& c : object.components_) {
    routines_.StopAll(c.get());
    if (c->live_) Unlist(*c);
    if (c->startQueued_)
      std::replace(startQueue_.begin(), startQueue_.end(), c.get(),
                   static_cast<Component*>(nullptr));
  }
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->ObjectDestroyed(object);
  std::erase_if(timedDestroy_, [&](const TimedDestroy& t) { return t.object == &object; });
}

void Scene::RemoveComponentAtEndOfFrame(Component& c) {
  if (c.removePending_) return;
  c.removePending_ = true;
  pendingRemoval_.emplace_back(&c);
}

void Scene::RemoveComponentNow(Component& c) {
  if (c.live_) DisableComponent(c);
  if (c.awakened_ && !c.destroyCalled_) {
    c.destroyCalled_ = true;
    Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
  }
  if (c.live_) DisableComponent(c);  // its OnDestroy enabled it again
  routines_.StopAll(&c);
  if (c.startQueued_)
    std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
  GameObject& object = *c.gameObject_;
  std::erase_if(object.components_, [&](const auto& owned) { return owned.get() == &c; });
  ++object.componentsVersion_;
  CompactLive();
}

void Scene::DestroyNow(GameObject& object) {
  TearDown(object);
  object.transform_.Detach();  // frees the subtree
  CompactLive();
}

void Scene::LogFailure(Component& component, const char* call, const char* what) {
  log().Error(component.TypeName() + "." + call + " on \"" + component.gameObject()->name +
              "\": " + what);
}

// ---- pointer routing ----

bool Scene::PointerBlockedAt(Vector2 screenPoint) const {
  for (const auto& s : systems_) {
    if (s->BlocksPointerAt(screenPoint)) return true;
  }
  return false;
}

std::optional<Vector2> Scene::ScreenPointOf(const GameObject& object) const {
  for (const auto& s : systems_) {
    if (auto p = s->ScreenPointOf(object)) return p;
  }
  return std::nullopt;
}

GameObject* Scene::LastTapReceiver() const {
  for (const auto& s : systems_) {
    if (GameObject* o = s->lastTapReceiver()) return o;
  }
  return nullptr;
}
