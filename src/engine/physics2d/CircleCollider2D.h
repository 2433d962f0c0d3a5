#pragma once
#include "engine/physics2d/Collider2D.h"

// A circle; a non-uniform scale takes the larger of x and y.
class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
 public:
  float radius = 0.5f;
  void Reflect(FieldVisitor& v) override;

 protected:
  std::array<float, kParams> ShapeParams() const override { return {radius, 0, 0}; }
  const b2Shape& MakeShape(const Frame& frame, b2PolygonShape& polygon,
                           b2CircleShape& circle) const override;
};
