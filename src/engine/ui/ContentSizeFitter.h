#pragma once
#include "engine/core/Component.h"

// Sizes its object's box to the preferred size of its content (the layout group on the same
// object, see PreferredSizeOf) on the chosen axes, keeping the anchors: a scroll view's content
// grows with its children.
class ContentSizeFitter : public ComponentOf<ContentSizeFitter> {
 public:
  enum class FitMode { Unconstrained, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Reflect(FieldVisitor& v) override {
    v("horizontalFit", horizontalFit);
    v("verticalFit", verticalFit);
  }

  // Done by every layout pass before the children are placed.
  void Fit();
};
