#pragma once
#include "engine/core/GameObject.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "minigames/Bird.h"
#include "minigames/PipeGaps.h"
#include "support/ArcadeFixture.h"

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
