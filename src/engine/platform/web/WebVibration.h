#pragma once
#include "engine/platform/Vibration.h"

// The browser's vibration (navigator.vibrate) where there is one; elsewhere (iPhones) the
// fallback, such as a shake of the view.
class WebVibration final : public Vibration {
 public:
  static constexpr int kMilliseconds = 400;  // the single default vibration of a phone
  explicit WebVibration(Vibration& fallback) : fallback_(fallback) {}
  void Vibrate() override;

 private:
  Vibration& fallback_;
};
