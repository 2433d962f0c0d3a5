#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"

class RectTransform;

// A view over a larger content box that the pointer drags (UiPointer: a press inside it that moves
// past the drag threshold becomes a drag and no tap). The content is kept over the viewport on the
// movable axes: it cannot be dragged past its edges, and a content smaller than the viewport sits
// where its pivot puts it (a pivot at the top: at the top). No inertia.
class ScrollRect final : public ComponentOf<ScrollRect> {
 public:
  Ref<RectTransform> content;
  // Null: this object's box.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;

  void Reflect(FieldVisitor& v) override;

  RectTransform* viewRect() const;
  // Moves the content with the pointer: Drag takes the pointer's move since BeginDrag, in pixels.
  void BeginDrag();
  void Drag(Vector2 screenDeltaSinceBegin);
  // Done by every layout pass.
  void ClampContent();

  // 0 at the bottom (left) .. 1 at the top (right); a content that fits is at 1 (vertical) or 0.
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  // Lays the tree out first, so that it holds for content added this frame.
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }

 private:
  bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float value);
  // Moves the content by a distance in screen pixels.
  void Shift(Vector2 screenDelta);
  Vector2 dragStart_{0, 0};
};
