/*
 * Scales each shift by the frame's duration, so the pace does not depend on the frame rate.
 */
#include "minigames/PipeMove.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

void PipeMove::Update() {
  Transform& t = transform();
  const float step = speed * scene()->engine().time().deltaTime;
  t.SetPosition(t.position() + t.TransformDirection({-step, 0, 0}));
}
