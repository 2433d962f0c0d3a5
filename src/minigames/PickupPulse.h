#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"

// A short swell of its object, out and back, each time something is picked up.
class PickupPulse : public ComponentOf<PickupPulse> {
 public:
  float scale = 1.35f;    // at the top of the swell, of the object's own size
  float seconds = 0.08f;  // out, and as long back

  void Reflect(FieldVisitor& v) override {
    v("scale", scale);
    v("seconds", seconds);
  }
  void Awake() override;
  // A pulse begun during another starts over from the object's own size.
  void Play();

 private:
  Vector3 restScale_{1, 1, 1};
};
