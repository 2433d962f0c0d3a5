#pragma once
#include "engine/core/Component.h"

// Carries an obstacle to the left, a physics step at a time, and removes it after its life.
class EnemyMove : public ComponentOf<EnemyMove> {
 public:
  static constexpr double kLifeSeconds = 10;

  float speed = 1;  // world units a second

  void Reflect(FieldVisitor& v) override { v("speed", speed); }
  void Start() override;
  void FixedUpdate() override;
};
