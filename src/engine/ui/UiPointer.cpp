#include "engine/ui/UiPointer.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FinalComponent.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRaycast.h"

// The nearest enabled component of that type on the object or above it.
template <class T>
static T* EnabledInParents(GameObject* o) {
  for (const Transform* t = o ? &o->transform() : nullptr; t; t = t->parent()) {
    for (T* c : t->gameObject()->GetComponents<T>()) {
      if (c->enabled()) return c;
    }
  }
  return nullptr;
}

UiPointer::Stamp UiPointer::Now() const {
  const Engine& e = scene_.engine();
  return {scene_.changeCount(), 0, e.screenWidth(), e.screenHeight(), true};
}

const std::vector<Canvas*>& UiPointer::Canvases() const {
  const Stamp now = Now();
  if (!(listed_ == now)) {
    // A canvas listed before keeps the mark of its last pass; a new one has none.
    previousOrder_.swap(sceneOrder_);
    previousPasses_.swap(passes_);
    CanvasesInSceneOrder(scene_, sceneOrder_);
    passes_.assign(sceneOrder_.size(), Pass{});
    for (std::size_t i = 0; i < sceneOrder_.size(); ++i) {
      for (std::size_t j = 0; j < previousOrder_.size(); ++j) {
        if (previousOrder_[j] == sceneOrder_[i]) passes_[i] = previousPasses_[j];
      }
    }
    if (now.width != listed_.width || now.height != listed_.height)
      passes_.assign(sceneOrder_.size(), Pass{});
    listed_ = now;
  }
  // Sorted on each use: a sortingOrder is a plain field, and a handful of canvases sort in no time.
  SortIntoDrawOrder(sceneOrder_, canvases_);
  return canvases_;
}

std::uint64_t UiPointer::BoxChanges() const {
  std::uint64_t sum = 0;
  for (const Canvas* c : sceneOrder_) sum += c->boxChanges();
  return sum;
}

void UiPointer::LayOut() const {
  Canvases();
  for (std::size_t i = 0; i < sceneOrder_.size(); ++i) {
    Canvas& c = *sceneOrder_[i];
    if (passes_[i].done && passes_[i].boxChanges == c.boxChanges()) continue;
    RebuildLayout(*c.gameObject());
    // What the pass itself set (sizes, clamped scroll contents, the canvas's scale) is laid out.
    passes_[i] = {c.boxChanges(), true};
  }
}

void UiPointer::ObjectChanged(GameObject& where) {
  Canvas* outermost = nullptr;
  for (const Transform* t = &where.transform(); t; t = t->parent()) {
    if (Canvas* c = FinalComponent<Canvas>(*t->gameObject())) outermost = c;
  }
  if (outermost) outermost->NoteBoxChange();
}

void UiPointer::BeforeUpdate() {
  const Input& input = scene_.engine().input();
  // Things may have moved since the last pass (destroyed at the end of the frame, moved between
  // frames): the pointer needs the boxes fresh.
  const bool pointerActs =
      input.pointerDown() || input.pointerUp() || (input.pointerHeld() && pressed_);
  if (pointerActs) LayOut();
  const Vector2 at = input.pointerPosition();
  if (input.pointerDown()) Press(at);
  if (input.pointerHeld() && pressed_) Hold(at);
  if (input.pointerUp()) Release(at);
}

void UiPointer::AfterUpdate(float) {
  LayOut();
}

void UiPointer::Press(Vector2 at) {
  Clear();
  lastTap_ = nullptr;
  pressed_ = true;
  pressPosition_ = at;
  pressedObject_ = RaycastUi(Canvases(), at).object;
  pressedSelectable_ = EnabledInParents<Selectable>(pressedObject_);
  scroll_ = EnabledInParents<ScrollRect>(pressedObject_);
}

void UiPointer::Hold(Vector2 at) {
  if (!scroll_) return;
  if (!dragging_ && glm::distance(at, pressPosition_) > dragThreshold) {
    dragging_ = true;
    scroll_->BeginDrag();
  }
  if (dragging_) scroll_->Drag(at - pressPosition_);
}

void UiPointer::Release(Vector2 at) {
  if (!pressed_) return;
  if (dragging_) {
    Clear();
    return;
  }
  GameObject* hit = RaycastUi(Canvases(), at).object;
  Selectable* target = pressedSelectable_;
  if (target && EnabledInParents<Selectable>(hit) == target) {
    lastTap_ = target->gameObject();
    if (target->interactable && target->isActiveAndEnabled()) {
      scene_.Guard(*target, "Tap", [&] { target->Tap(); });
    }
  } else if (hit && hit == pressedObject_) {
    lastTap_ = hit;
  }
  Clear();
}

void UiPointer::Clear() {
  pressed_ = false;
  dragging_ = false;
  pressedObject_ = nullptr;
  pressedSelectable_ = nullptr;
  scroll_ = nullptr;
}

void UiPointer::ObjectDestroyed(GameObject& object) {
  if (pressedObject_ == &object) pressedObject_ = nullptr;
  if (pressedSelectable_ && pressedSelectable_->gameObject() == &object)
    pressedSelectable_ = nullptr;
  if (scroll_ && scroll_->gameObject() == &object) scroll_ = nullptr;
  if (lastTap_ == &object) lastTap_ = nullptr;
  if (hitObject_ == &object) hitTested_.valid = false;
  // A canvas made later at the same address must not pass for this one, laid out.
  for (std::size_t i = 0; i < sceneOrder_.size(); ++i) {
    if (sceneOrder_[i]->gameObject() == &object) passes_[i].done = false;
  }
}

GameObject* UiPointer::RaycastAt(Vector2 screenPoint) const {
  LayOut();
  // Asked every frame for the pointer's point: the answer stands until the point or the UI moves.
  Stamp now = Now();
  now.boxes = BoxChanges();
  if (!(hitTested_ == now) || hitPoint_ != screenPoint) {
    hitObject_ = RaycastUi(Canvases(), screenPoint).object;
    hitTested_ = now;
    hitPoint_ = screenPoint;
  }
  return hitObject_;
}

bool UiPointer::BlocksPointerAt(Vector2 screenPoint) const {
  return RaycastAt(screenPoint) != nullptr;
}

std::optional<Vector2> UiPointer::ScreenPointOf(const GameObject& object) const {
  LayOut();
  const std::optional<Rect> visible = VisibleScreenRect(object);
  if (!visible) return std::nullopt;
  return visible->center();
}
