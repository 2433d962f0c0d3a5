#pragma once
#include "engine/platform/Vibration.h"

// Counts the vibrations the game asked for.
class CountingVibration final : public Vibration {
 public:
  void Vibrate() override { ++count_; }
  int count() const { return count_; }
  void Reset() { count_ = 0; }

 private:
  int count_ = 0;
};
