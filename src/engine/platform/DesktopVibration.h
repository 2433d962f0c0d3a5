#pragma once
#include "engine/platform/Log.h"
#include "engine/platform/Vibration.h"

// A desktop cannot vibrate: the first call says so in the log, the rest do nothing.
class DesktopVibration final : public Vibration {
 public:
  explicit DesktopVibration(Log& log) : log_(log) {}
  void Vibrate() override {
    if (told_) return;
    told_ = true;
    log_.Info("vibration: not available on this device; calls are ignored");
  }

 private:
  Log& log_;
  bool told_ = false;
};
