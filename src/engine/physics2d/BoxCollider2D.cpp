/*
 * Gives Box2D the rectangle as a polygon placed in its body's frame.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics2d/SceneToBox2D.h"

void BoxCollider2D::Reflect(FieldVisitor& v) {
  Collider2D::Reflect(v);
  v("size", size);
}

const b2Shape& BoxCollider2D::MakeShape(const Frame& frame, b2PolygonShape& polygon,
                                        b2CircleShape&) const {
  // SetAsBox takes half extents, which must not be negative: width 2 at scale -3 gives 3. A zero
  // size is raised to kMinExtent.
  const float hx = std::max(std::abs(size.x * frame.scale.x) * 0.5f, kMinExtent);
  const float hy = std::max(std::abs(size.y * frame.scale.y) * 0.5f, kMinExtent);
  polygon.SetAsBox(hx, hy, ToB2(CenterIn(frame)), frame.angle);
  return polygon;
}
