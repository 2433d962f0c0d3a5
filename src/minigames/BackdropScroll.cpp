/*
 * Moves its object left by frame time and wraps it round in local coordinates.
 */
#include "minigames/BackdropScroll.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

void BackdropScroll::Update() {
  Vector3 at = transform().localPosition();
  at.x -= speed * scene()->engine().time().deltaTime;
  // Adding the shift instead of setting a position keeps the overshoot and so the spacing: with
  // width 10 and two strips, -10.02 becomes 9.98.
  if (at.x <= -width) at.x += width * static_cast<float>(strips);
  transform().SetLocalPosition(at);
}
