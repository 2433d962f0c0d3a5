#pragma once
#include "engine/core/Component.h"

// Clips its object's children to the object's box: outside it they are neither seen nor hit.
// The object's own graphic (the mask's shape) is drawn only with showMaskGraphic; it still takes
// the pointer either way.
class Mask final : public ComponentOf<Mask> {
 public:
  bool showMaskGraphic = true;

  void Reflect(FieldVisitor& v) override { v("showMaskGraphic", showMaskGraphic); }
};
