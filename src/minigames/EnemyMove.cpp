/*
 * Books the object's removal once at start, then shifts it along its own negative x axis by speed
 * times the fixed step.
 */
#include "minigames/EnemyMove.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

void EnemyMove::Start() {
  scene()->Destroy(gameObject(), kLifeSeconds);
}

void EnemyMove::FixedUpdate() {
  Transform& t = transform();
  const float step = speed * scene()->engine().time().fixedDeltaTime;
  t.SetPosition(t.position() + t.TransformDirection({-step, 0, 0}));
}
