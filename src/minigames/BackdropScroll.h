#pragma once
#include "engine/core/Component.h"

// One strip of a backdrop drifting to the left, slower than the play in front of it, for depth.
// Strips stand side by side; one that has left the view by its whole width comes back on the
// right of the other.
class BackdropScroll : public ComponentOf<BackdropScroll> {
 public:
  float speed = 0.5f;  // world units a second
  float width = 10;    // of the strip, in world units
  int strips = 2;      // side by side, this one among them

  void Reflect(FieldVisitor& v) override {
    v("speed", speed);
    v("width", width);
    v("strips", strips);
  }
  void Update() override;
};
