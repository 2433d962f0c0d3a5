#pragma once

class Vibration {
 public:
  virtual ~Vibration() = default;
  // The platform's single default vibration.
  virtual void Vibrate() = 0;
};
