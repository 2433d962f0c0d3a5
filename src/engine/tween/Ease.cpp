/*
 * Computes easing curves, each a closed formula of the progress alone, with no state kept.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

float ApplyEase(Ease ease, float t) {
  // The ends are returned exactly, so that a finished tween sits on its end value.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  constexpr float halfPi = std::numbers::pi_v<float> / 2.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      // The halves mirror each other and meet at 0.5: t = 0.25 gives 0.125, t = 0.75 gives 0.875.
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      const float u = 1.0f - t;
      return 1.0f - 4.0f * u * u * u;
    }
    case Ease::InSine:
      return 1.0f - std::cos(t * halfPi);
    case Ease::OutSine:
      return std::sin(t * halfPi);
    case Ease::InOutSine:
      // The cosine runs over half a turn, from 1 to -1, so t = 0.5 gives 0.5.
      return 0.5f - 0.5f * std::cos(t * 2.0f * halfPi);
  }
  // Reached only with a value outside the enumerators, which then eases linearly.
  return t;
}
