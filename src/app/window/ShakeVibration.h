#pragma once
#include "engine/math/Math.h"
#include "engine/platform/Vibration.h"

// A desktop's vibration: the view shakes by a few pixels for a moment. The game calls Vibrate only
// while the player has vibration on.
class ShakeVibration final : public Vibration {
 public:
  static constexpr double kSeconds = 0.15;
  static constexpr float kPixels = 12;  // of the engine's 1080-wide screen

  void Vibrate() override { remaining_ = kSeconds; }
  // Advances the shake; the view's offset now, zero when still.
  Vector2 Step(double seconds);
  long long count() const { return count_; }

 private:
  double remaining_ = 0;
  long long count_ = 0;
};
