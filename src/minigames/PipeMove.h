#pragma once
#include "engine/core/Component.h"

// Carries a pipe pair to the left, a frame at a time.
class PipeMove : public ComponentOf<PipeMove> {
 public:
  float speed = 1;  // world units a second

  void Reflect(FieldVisitor& v) override { v("speed", speed); }
  void Update() override;
};
