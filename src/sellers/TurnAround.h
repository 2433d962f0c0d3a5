#pragma once
#include "engine/core/Component.h"

// Turns its object steadily about its own upright on scene time: the shop's seller preview shows
// the figure from every side.
class TurnAround : public ComponentOf<TurnAround> {
 public:
  float degreesPerSecond = 30;

  void Reflect(FieldVisitor& v) override { v("degreesPerSecond", degreesPerSecond); }
  void Update() override;
};
