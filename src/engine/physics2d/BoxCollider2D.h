#pragma once
#include "engine/physics2d/Collider2D.h"

// A rectangle of size (width, height) in the object's space.
class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
 public:
  Vector2 size{1, 1};
  void Reflect(FieldVisitor& v) override;

 protected:
  std::array<float, kParams> ShapeParams() const override { return {size.x, size.y, 0}; }
  const b2Shape& MakeShape(const Frame& frame, b2PolygonShape& polygon,
                           b2CircleShape& circle) const override;
};
