#pragma once
#include "engine/core/Component.h"

// The rewarded wrapper as the advert start-up component sees it: it pays out of the save record
// and the popups, which live above this layer, so only its load is known here.
class RewardedAdWrapper : public Component {
 public:
  virtual void LoadAd() = 0;
};
