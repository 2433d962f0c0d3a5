/*
 * Works out where a box lies by combining its anchors, pivot and offsets with the placement of the
 * box above it. Queries climb the parents afresh on each call and store no result, while the
 * layout walk hands a known parent placement to PlacementIn and SyncTransformIn. The setters
 * change the fields first and then sync the Transform.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FinalComponent.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

void RectTransform::Reflect(FieldVisitor& v) {
  v("anchorMin", anchorMin);
  v("anchorMax", anchorMax);
  v("pivot", pivot);
  v("anchoredPosition", anchoredPosition);
  v("sizeDelta", sizeDelta);
}

// Looks the components up again only when the object's components version has moved on. The group
// needs GetComponent because LayoutGroup is a base class, which an exact type match would not
// find.
const RectTransform::Parts& RectTransform::parts() const {
  const GameObject& o = *gameObject();
  if (partsOf_ != o.componentsVersion()) {
    parts_.canvas = FinalComponent<Canvas>(o);
    parts_.fitter = FinalComponent<ContentSizeFitter>(o);
    parts_.group = o.GetComponent<LayoutGroup>();
    parts_.scroll = FinalComponent<ScrollRect>(o);
    parts_.element = FinalComponent<LayoutElement>(o);
    partsOf_ = o.componentsVersion();
  }
  return parts_;
}

// Climbs to the top without stopping at the first canvas, so a box under nested canvases reports
// its change to the topmost one.
static Canvas* OutermostCanvasOver(const RectTransform& rt) {
  Canvas* outermost = nullptr;
  for (const Transform* t = &rt.transform(); t; t = t->parent()) {
    if (Canvas* c = FinalComponent<Canvas>(*t->gameObject())) outermost = c;
  }
  return outermost;
}

static Canvas* RootCanvasOn(const RectTransform& rt) {
  Canvas* c = rt.parts().canvas;
  return c && c->isRootCanvas() ? c : nullptr;
}

// Objects without a RectTransform are stepped over. A root canvas has no parent box, even when
// there is one above it.
RectTransform* RectTransform::parentRect() const {
  if (RootCanvasOn(*this)) return nullptr;
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    if (auto* r = FinalComponent<RectTransform>(*t->gameObject())) return r;
  }
  return nullptr;
}

RectTransform::Placement RectTransform::ParentPlacement() const {
  const RectTransform* parent = parentRect();
  return parent ? parent->placement() : None();
}

Canvas* RectTransform::canvas() const {
  return placement().canvas;
}

// The pivot is the fixed point: at 200, with size 100, scale 2 and pivot 0.5, the box runs from
// 100 to 300.
Rect RectTransform::Placement::WorldRect() const {
  const Vector2 lo = pivotPosition - scale * pivot * size;
  return Rect::MinMax(lo, lo + scale * size);
}

// The origin is the parent's pivot. A parent 400 wide with a centred pivot starts at -200; anchors
// 0 and 1 blended by a pivot of 0.5 add 200, so the reference is 0 and anchoredPosition is added
// to that.
Vector2 RectTransform::LocalPivot(const Placement& parent) const {
  const Vector2 parentMin = -parent.pivot * parent.size;
  const Vector2 anchorReference = parentMin + parent.size * glm::mix(anchorMin, anchorMax, pivot);
  return anchorReference + anchoredPosition;
}

RectTransform::Placement RectTransform::placement() const {
  // A root canvas supplies its own placement, which also ends the climb for the boxes below it.
  if (Canvas* c = RootCanvasOn(*this)) return c->placement();
  return PlacementIn(ParentPlacement());
}

RectTransform::Placement RectTransform::PlacementIn(const Placement& p) const {
  const Vector3 ls = transform().localScale();
  Placement mine;
  // The offset is scaled by the parent's scale alone; this box's own scale acts on its extent and
  // on what lies below.
  mine.pivotPosition = p.pivotPosition + p.scale * LocalPivot(p);
  mine.scale = p.scale * Vector2(ls.x, ls.y);
  mine.size = SizeIn(p.size);
  mine.pivot = pivot;
  mine.canvas = p.canvas;
  return mine;
}

Rect RectTransform::rect() const {
  const Vector2 size = placement().size;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::GetWorldRect() const {
  return placement().WorldRect();
}

Rect RectTransform::GetScreenRect() const {
  const Placement p = placement();
  const Rect r = p.WorldRect();
  const float s = p.canvas ? p.canvas->scaleFactor() : 1.0f;
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Vector2 RectTransform::ParentSize() const {
  return ParentPlacement().size;
}

// Divides by the parent's scale, not this box's, because anchoredPosition is in the parent's
// units. With a canvas factor of 2 and a parent scale of 1.5, 30 pixels become 10 units. An axis
// with zero scale yields no move instead of a division by zero.
Vector2 RectTransform::ScreenDeltaToLocal(Vector2 screenDelta) const {
  const RectTransform* parent = parentRect();
  const Placement p = parent ? parent->placement() : Placement{};
  const float s = p.canvas ? p.canvas->scaleFactor() : 1.0f;
  const Vector2 perPixel = p.scale * s;
  return {perPixel.x != 0 ? screenDelta.x / perPixel.x : 0,
          perPixel.y != 0 ? screenDelta.y / perPixel.y : 0};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  anchoredPosition = position;
  SyncTransform();
}

void RectTransform::SetSizeDelta(Vector2 delta) {
  sizeDelta = delta;
  SyncTransform();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin = min;
  anchorMax = max;
  SyncTransform();
}

void RectTransform::SetPivot(Vector2 p) {
  pivot = p;
  SyncTransform();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const int i = static_cast<int>(axis);
  // The inverse of SizeIn: for a size of 150 in a parent of 400 with anchors 0.25 and 0.75, the
  // span is 200 and sizeDelta becomes -50.
  sizeDelta[i] = size - ParentSize()[i] * (anchorMax[i] - anchorMin[i]);
  SyncTransform();
}

void RectTransform::SetSize(Vector2 size) {
  SetSizeWithCurrentAnchors(RectAxis::Horizontal, size.x);
  SetSizeWithCurrentAnchors(RectAxis::Vertical, size.y);
}

void RectTransform::FillParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
  SyncTransform();
}

void RectTransform::SyncTransform() {
  // Every setter ends here: the boxes of this canvas may have moved.
  if (Canvas* outermost = OutermostCanvasOver(*this)) outermost->NoteBoxChange();
  if (Canvas* c = RootCanvasOn(*this)) {
    c->SyncTransform();
    return;
  }
  SyncTransformIn(ParentPlacement());
}

// Keeps the Transform's z, which layout does not use, and skips the write when the position is
// unchanged.
void RectTransform::SyncTransformIn(const Placement& p) {
  const Vector2 local = LocalPivot(p);
  Transform& t = transform();
  const Vector3 position{local.x, local.y, t.localPosition().z};
  if (t.localPosition() != position) t.SetLocalPosition(position);
}
