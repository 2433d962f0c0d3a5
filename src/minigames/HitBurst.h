#pragma once
#include "engine/core/Component.h"

// A ring that bursts out from a hit and fades, each time its object is shown.
class HitBurst : public ComponentOf<HitBurst> {
 public:
  float growth = 2.5f;   // the size it ends at, of its own
  float seconds = 0.6f;  // to grow and fade

  void Reflect(FieldVisitor& v) override {
    v("growth", growth);
    v("seconds", seconds);
  }
  void OnEnable() override;
};
