#pragma once
#include "engine/core/Component.h"

// Overrides what a layout group reads of a child: its preferred size (negative: not set), or
// leaves the child out of the layout altogether.
class LayoutElement final : public ComponentOf<LayoutElement> {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1;
  float preferredHeight = -1;

  void Reflect(FieldVisitor& v) override {
    v("ignoreLayout", ignoreLayout);
    v("preferredWidth", preferredWidth);
    v("preferredHeight", preferredHeight);
  }
};
