#pragma once
#include <string>

#include "engine/core/Component.h"

class Image;

// The knob of an on/off switch: it slides to the right end of its track while the track shows its
// on picture, and to the left end otherwise. It stands at its end at once when the switch is
// shown, so that an opened panel never animates.
class SwitchKnob : public ComponentOf<SwitchKnob> {
 public:
  static constexpr float kSlideSeconds = 0.15f;

  Ref<Image> track;
  std::string onSprite;
  float travel = 60;  // from the track's centre to either end

  void Reflect(FieldVisitor& v) override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  float Target() const;
};
