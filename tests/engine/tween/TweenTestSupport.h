#pragma once
#include "engine/math/Math.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"

// A running, empty scene and its tweens; frames are 1/60 s.
class TweenTest : public EngineFixture {
 protected:
  Scene& scene = Load([](Scene&) {});
  TweenManager& tweens = scene.System<TweenManager>();
};

// Angle between two rotations, in degrees.
inline float DegreesBetween(Quaternion a, Quaternion b) {
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}
