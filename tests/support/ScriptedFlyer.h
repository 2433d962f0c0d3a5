#pragma once
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "minigames/Bird.h"
#include "minigames/PipeMove.h"
#include "support/ArcadeFixture.h"

// The middle of the gap of the first pair the flyer has not yet left behind; 0 when none is near.
inline float NextGapMiddle(Scene& scene, float flyerLeft) {
  float best = std::numeric_limits<float>::max();
  float middle = 0;
  for (PipeMove* pair : scene.FindObjectsOfType<PipeMove>()) {
    const Transform& t = pair->transform();
    const Transform* top = t.Find("Top");
    const Transform* bottom = t.Find("Bottom");
    const float right = t.position().x + top->lossyScale().x / 2;
    if (right < flyerLeft || t.position().x > best) continue;
    best = t.position().x;
    middle = (top->position().y + bottom->position().y) / 2;
  }
  return middle;
}

// A player of "Skyflit", started: taps whenever the flyer falls below the middle of the gap
// ahead, until it has passed that many gaps; then it taps no more. Returns the gaps passed when
// the flyer is gone or the time is up.
inline int Fly(ArcadeFixture& f, int gaps, double limitSeconds) {
  Scene& scene = f.scene();
  Bird& bird = *scene.FindObjectOfType<Bird>();
  Ref<Bird> alive = &bird;
  const float radius = bird.transform().lossyScale().x / 2;
  const Rigidbody2D& body = *bird.physic;
  const double end = f.engine.time().time + limitSeconds;
  bool down = false;
  int passed = 0;
  while (alive && f.engine.time().time < end) {
    passed = bird.realScore;
    const Vector3 at = bird.transform().position();
    if (down) {
      f.engine.input().Release(ArcadeFixture::kCentre);
      down = false;
    } else if (passed < gaps && body.velocity.y <= 0 &&
               at.y < NextGapMiddle(scene, at.x - radius)) {
      f.engine.input().Press(ArcadeFixture::kCentre);
      down = true;
    }
    f.Frame();
  }
  return passed;
}
