/*
 * Gives Box2D the circle, placed in its body's frame.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics2d/SceneToBox2D.h"

void CircleCollider2D::Reflect(FieldVisitor& v) {
  Collider2D::Reflect(v);
  v("radius", radius);
}

const b2Shape& CircleCollider2D::MakeShape(const Frame& frame, b2PolygonShape&,
                                           b2CircleShape& circle) const {
  // The y scale is negative in a mirrored frame, hence the absolute values: scale (2, -3) gives 3,
  // so radius 0.5 becomes 1.5.
  const float scale = std::max(std::abs(frame.scale.x), std::abs(frame.scale.y));
  circle.m_p = ToB2(CenterIn(frame));
  circle.m_radius = std::max(std::abs(radius) * scale, kMinExtent);
  return circle;
}
