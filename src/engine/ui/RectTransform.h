#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/UiTypes.h"

class Canvas;
class ContentSizeFitter;
class LayoutElement;
class LayoutGroup;
class ScrollRect;

// The box of a UI object inside its parent's box, in canvas units (y up).
// - anchorMin / anchorMax: fractions of the parent's box; equal anchors pin the object to a
//   point, different ones stretch it with the parent.
// - pivot: the point of the object's own box (fractions) that anchoredPosition places and that
//   scale turns about.
// - anchoredPosition: the pivot relative to the anchor reference point (the anchors blended by the
//   pivot).
// - sizeDelta: the size minus the anchors' span of the parent's size (the size itself when the
//   anchors meet).
// The Transform's local scale (x, y) scales the box and everything below it; rotation is not used.
// anchoredPosition is the source of truth for placement: the layout pass writes the Transform's
// local position from it (the pivot relative to the parent's pivot), never the other way round.
// The nearest ancestor with a RectTransform is the parent box; a root Canvas is the screen.
class RectTransform final : public ComponentOf<RectTransform> {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};

  void Reflect(FieldVisitor& v) override;

  // The box relative to the pivot, unscaled, in canvas units.
  Rect rect() const;
  // The box on the canvas: canvas units, origin at the bottom-left of the screen, scale applied.
  Rect GetWorldRect() const;
  // The box in screen pixels.
  Rect GetScreenRect() const;
  // The root canvas this box is drawn on, or null.
  Canvas* canvas() const;
  RectTransform* parentRect() const;
  // A move of the pointer in screen pixels as a change of anchoredPosition.
  Vector2 ScreenDeltaToLocal(Vector2 screenDelta) const;

  void SetAnchoredPosition(Vector2 position);
  void SetSizeDelta(Vector2 delta);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 p);
  // Makes the unscaled size on one axis (or both) that, keeping the anchors.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  void SetSize(Vector2 size);
  // Stretched over the whole parent box.
  void FillParent();

  // Writes the Transform's local position from the layout (done by every layout pass).
  void SyncTransform();

  // Where the box is: its pivot on the canvas, its accumulated scale, its unscaled size.
  struct Placement {
    Vector2 pivotPosition{0, 0};
    Vector2 scale{1, 1};
    Vector2 size{0, 0};
    Vector2 pivot{0.5f, 0.5f};
    Canvas* canvas = nullptr;
    Rect WorldRect() const;
  };
  Placement placement() const;
  // The placement inside a parent box already known (what the layout pass hands down), and the
  // same for the unscaled size alone.
  Placement PlacementIn(const Placement& parent) const;
  Vector2 SizeIn(Vector2 parentSize) const {
    return parentSize * (anchorMax - anchorMin) + sizeDelta;
  }
  // SyncTransform inside a known parent box, for a box that is not a root canvas.
  void SyncTransformIn(const Placement& parent);
  // No parent box: the placement of a box with no RectTransform above it.
  static Placement None() { return {{0, 0}, {1, 1}, {0, 0}, {0, 0}, nullptr}; }

  // The UI components on this object that layout reads (the first of each type, enabled or not).
  // Adding or removing a component renews the list.
  struct Parts {
    Canvas* canvas = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
    ScrollRect* scroll = nullptr;
    LayoutElement* element = nullptr;
  };
  const Parts& parts() const;

 private:
  Vector2 ParentSize() const;
  Placement ParentPlacement() const;
  // The pivot relative to the parent's pivot, in the parent's units.
  Vector2 LocalPivot(const Placement& parent) const;

  mutable Parts parts_;
  mutable std::uint64_t partsOf_ = 0;  // the object's componentsVersion() when parts_ was read
};
