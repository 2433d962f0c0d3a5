#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"

// Something drawn in a UI box (the object's RectTransform). While enabled with raycastTarget set,
// it takes the pointer over its box: nothing drawn before it under the point gets the press.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;

  void Reflect(FieldVisitor& v) override {
    v("color", color);
    v("raycastTarget", raycastTarget);
  }
};
