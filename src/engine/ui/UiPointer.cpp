#include "engine/ui/UiPointer.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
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

void UiPointer::LayOut() const {
  RebuildAllLayouts(scene_, canvases_);
  laidOutFrame_ = scene_.engine().time().frameCount;
}

void UiPointer::BeforeUpdate() {
  const Input& input = scene_.engine().input();
  // The boxes were laid out at the end of the last frame; the pointer needs them fresh, as things
  // may have moved since (destroyed at the end of the frame, moved between frames).
  const bool pointerActs = input.pointerDown() || input.pointerUp() || (input.pointerHeld() && pressed_);
  if (pointerActs) LayOut();
  const Vector2 at = input.pointerPosition();
  if (input.pointerDown()) Press(at);
  if (input.pointerHeld() && pressed_) Hold(at);
  if (input.pointerUp()) Release(at);
}

void UiPointer::AfterUpdate(float) { LayOut(); }

void UiPointer::Press(Vector2 at) {
  Clear();
  lastTap_ = nullptr;
  pressed_ = true;
  pressPosition_ = at;
  pressedObject_ = RaycastUi(scene_, at).object;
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
  GameObject* hit = RaycastUi(scene_, at).object;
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
  if (pressedSelectable_ && pressedSelectable_->gameObject() == &object) pressedSelectable_ = nullptr;
  if (scroll_ && scroll_->gameObject() == &object) scroll_ = nullptr;
  if (lastTap_ == &object) lastTap_ = nullptr;
}

GameObject* UiPointer::RaycastAt(Vector2 screenPoint) const {
  if (laidOutFrame_ != scene_.engine().time().frameCount) LayOut();
  return RaycastUi(scene_, screenPoint).object;
}

bool UiPointer::BlocksPointerAt(Vector2 screenPoint) const { return RaycastAt(screenPoint) != nullptr; }

std::optional<Vector2> UiPointer::ScreenPointOf(const GameObject& object) const {
  LayOut();
  const std::optional<Rect> visible = VisibleScreenRect(object);
  if (!visible) return std::nullopt;
  return visible->center();
}
