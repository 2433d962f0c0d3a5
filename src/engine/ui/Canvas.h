#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

// The root of a UI tree, drawn over the 3D world in screen space. Its canvas units are scaled to
// the screen like a common canvas scaler: the scale factor blends (in log space) the width ratio
// and the height ratio of the screen to referenceResolution, by matchWidthOrHeight (0: width,
// 1: height). Several canvases are drawn by sortingOrder, higher on top (equal: scene order).
// A Canvas inside another is laid out as a plain rect of its parent; the outer one sorts the tree.
// Disabling a Canvas hides its tree (it is neither drawn nor hit).
class Canvas final : public ComponentOf<Canvas> {
 public:
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;
  // Instead of the blend: the smaller of the two ratios, so that the reference resolution fits
  // the screen whole and the canvas grows along the screen's longer side (boxes anchored to the
  // edges follow them).
  bool expandToScreen = false;
  int sortingOrder = 0;

  void Reflect(FieldVisitor& v) override;
  // Gives the object a RectTransform if it has none, and the scene its UiPointer.
  void Awake() override;
  // Lays out what the scene built, so rectangles are right before the first frame ends.
  void Start() override;

  // No Canvas above this one.
  bool isRootCanvas() const;
  // The outermost canvas of this tree (this one when it is a root).
  Canvas* rootCanvas();
  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The screen in pixels, and in canvas units.
  Vector2 screenSize() const;
  Vector2 size() const { return screenSize() / scaleFactor(); }
  // The box of a root canvas: the whole screen, in canvas units.
  RectTransform::Placement placement() const;

  // A root canvas drives its Transform: at the screen centre, scaled by scaleFactor, so that the
  // world position of a UI object is its pivot in screen pixels.
  void SyncTransform();

  // Counts the boxes of this tree moved through their setters: the pointer lays out again only
  // the canvases whose count grew (a change of the scene lays out every canvas).
  std::uint64_t boxChanges() const { return boxChanges_; }
  void NoteBoxChange() { ++boxChanges_; }

 private:
  std::uint64_t boxChanges_ = 0;
  // The last scale factor and what it was computed from: asked of every box in a frame, it changes
  // only with the screen or these fields.
  struct ScaleInputs {
    Vector2 screen{0, 0};
    Vector2 referenceResolution{0, 0};
    float matchWidthOrHeight = -1;
    bool expandToScreen = false;
    bool operator==(const ScaleInputs&) const = default;
  };
  mutable ScaleInputs scaleInputs_;
  mutable float scaleFactor_ = 1;
};
