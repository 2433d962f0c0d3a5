#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"

class RectTransform;

// Sizes its object's box to the preferred size of its content (the layout group on the same
// object, see PreferredSizeOf) on the chosen axes, keeping the anchors: a scroll view's content
// grows with its children.
class ContentSizeFitter final : public ComponentOf<ContentSizeFitter> {
 public:
  enum class FitMode { Unconstrained, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Reflect(FieldVisitor& v) override {
    v("horizontalFit", horizontalFit);
    v("verticalFit", verticalFit);
  }

  void Fit();
  // Done by every layout pass before the children are placed, which knows the box's current size
  // and its parent's; leaves the Transform to the pass.
  void FitAt(RectTransform& rt, Vector2 ownSize, Vector2 parentSize) const;
};
