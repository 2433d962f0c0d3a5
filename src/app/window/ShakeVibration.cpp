#include "app/window/ShakeVibration.h"

#include <algorithm>
#include <cmath>

Vector2 ShakeVibration::Step(double seconds) {
  if (remaining_ <= 0) return {0, 0};
  remaining_ = std::max(0.0, remaining_ - seconds);
  ++count_;
  // Fading side to side and up and down at two rates, so it reads as a buzz and not a slide.
  const float fade = static_cast<float>(remaining_ / kSeconds);
  const float t = static_cast<float>(kSeconds - remaining_);
  return {kPixels * fade * std::sin(t * 190.0f), kPixels * 0.6f * fade * std::sin(t * 137.0f)};
}
