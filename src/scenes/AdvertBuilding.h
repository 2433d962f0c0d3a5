#pragma once
#include "adverts/ADS_TYPE.h"
#include "engine/math/Math.h"

class AdsCounter;
class AdsInitializer;
class GameObject;
class InterstitialAdExample;
class RewardedAds;
class Scene;

// What AddAdvertObjects made.
struct AdvertObjects {
  AdsInitializer* initializer;
  InterstitialAdExample* interstitial;
  RewardedAds* rewarded;
  GameObject* countdownView;  // hidden; showing it counts down to the interstitial
  AdsCounter* counter;
};

// The advert object of a scene (start-up, interstitial and rewarded wrappers, the rewarded one
// paying out as type) and the countdown view on a canvas of its own over everything else. A
// mini-game scene calls it and then sets the rewarded wrapper's text and buttonBonus, and its
// manager's adsView to the countdown view.
AdvertObjects AddAdvertObjects(Scene& scene, ADS_TYPE type);

// The view the rewarded wrapper shows while a show it asked waits for its answer: a see-through
// cover over the whole of over (the screen whose buttons must wait), named "AdvertWaiting", with
// the line "advert loading" at labelAt. Hidden until asked.
void AddAdvertWaiting(GameObject* over, RewardedAds* rewarded, Vector2 labelAt);

// The main scene's offer of 300 money for an advert, on the panel the shop opens when money is
// short: a title, a line of text and the control that shows the rewarded advert.
void BuildOfferPanel(GameObject* panel, RewardedAds* rewarded);
