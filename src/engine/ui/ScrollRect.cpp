/*
 * Scrolls by comparing the screen boxes of content and viewport in pixels, then moving the
 * content's anchoredPosition by the converted difference. Dragging, clamping and setting a
 * normalized position all work this way, so differing scales of the two boxes need no special
 * care.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/FinalComponent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

void ScrollRect::Reflect(FieldVisitor& v) {
  v("content", content);
  v("viewport", viewport);
  v("horizontal", horizontal);
  v("vertical", vertical);
}

RectTransform* ScrollRect::viewRect() const {
  return viewport ? viewport.get() : FinalComponent<RectTransform>(*gameObject());
}

void ScrollRect::BeginDrag() {
  if (content) dragStart_ = content->anchoredPosition;
}

// Needs BeginDrag first: the position is computed from the stored start, not added up call by
// call, so clamping at an edge does not build up an error. A locked axis keeps its current value.
void ScrollRect::Drag(Vector2 screenDelta) {
  if (!content) return;
  const Vector2 local = content->ScreenDeltaToLocal(screenDelta);
  content->SetAnchoredPosition({horizontal ? dragStart_.x + local.x : content->anchoredPosition.x,
                                vertical ? dragStart_.y + local.y : content->anchoredPosition.y});
  ClampContent();
}

// Callers have already checked that content is set.
void ScrollRect::Shift(Vector2 screenDelta) {
  content->SetAnchoredPosition(content->anchoredPosition +
                               content->ScreenDeltaToLocal(screenDelta));
}

void ScrollRect::ClampContent() {
  const RectTransform* view = viewRect();
  if (!content || !view) return;
  const Rect c = content->GetScreenRect();
  const Rect v = view->GetScreenRect();
  Vector2 offset{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    if (!Moves(axis)) continue;
    const float cMin = c.min()[axis], cSize = c.size()[axis];
    const float vMin = v.min()[axis], vSize = v.size()[axis];
    // Content that fits is placed by its pivot: 100 high in a view of 400 with pivot 1, its bottom
    // sits 300 above the view's. Larger content is moved only if a gap shows at either edge.
    if (cSize <= vSize) {
      offset[axis] = vMin + (vSize - cSize) * content->pivot[axis] - cMin;
    } else if (cMin > vMin) {
      offset[axis] = vMin - cMin;
    } else if (cMin + cSize < vMin + vSize) {
      offset[axis] = vMin + vSize - (cMin + cSize);
    }
  }
  // Below a thousandth of a pixel it is rounding, not a move.
  if (std::abs(offset.x) > 1e-3f || std::abs(offset.y) > 1e-3f) Shift(offset);
}

float ScrollRect::NormalizedPosition(int axis) const {
  const RectTransform* view = viewRect();
  if (!content || !view) return 0;
  const Rect c = content->GetScreenRect();
  const Rect v = view->GetScreenRect();
  const float range = c.size()[axis] - v.size()[axis];
  if (range <= 0) return axis == 1 ? 1.0f : 0.0f;
  // How far the content's low edge lies below the view's, as a share of the hidden length: content
  // of 500 at -150 under a view of 200 at 0 gives 150 / 300 = 0.5.
  return std::clamp((v.min()[axis] - c.min()[axis]) / range, 0.0f, 1.0f);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
  // Must come before the boxes are read, as layout may resize or move the content.
  RebuildLayout(*gameObject());
  const RectTransform* view = viewRect();
  if (!content || !view) return;
  const Rect c = content->GetScreenRect();
  const Rect v = view->GetScreenRect();
  const float range = c.size()[axis] - v.size()[axis];
  if (range <= 0) return;
  Vector2 offset{0, 0};
  offset[axis] = v.min()[axis] - std::clamp(value, 0.0f, 1.0f) * range - c.min()[axis];
  Shift(offset);
}
