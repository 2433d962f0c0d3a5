/*
 * Scales the turn by frame time, so speed does not depend on frame rate: at 30 degrees per second
 * a 0.02 s frame turns 0.6 degrees.
 */
#include "sellers/TurnAround.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

void TurnAround::Update() {
  transform().Rotate({0, degreesPerSecond * scene()->engine().time().deltaTime, 0});
}
