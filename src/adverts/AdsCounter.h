#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

// The countdown view before an interstitial: switching its object on counts 3, 2, 1, 0 a second
// apart, asks the scene's interstitial wrapper for the show half a second after "0" and switches
// the object off. Each switch-on starts a new count.
class AdsCounter : public ComponentOf<AdsCounter> {
 public:
  Ref<Text> counterText;

  void OnEnable() override;
  void Reflect(FieldVisitor& v) override { v("counterText", counterText); }

  // Bound to a control in configuration; no game code calls it.
  void ShowAdsView();

 private:
  Routine AdsCounte();
};
