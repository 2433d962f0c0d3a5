/*
 * Picks the game identifier for the running platform, starts the advert service with this
 * component as its listener and acts on the answer: success loads both wrappers' units, failure
 * only writes a warning.
 */
#include "adverts/AdsInitializer.h"

#include "adverts/AdsService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/AdvertService.h"
#include "engine/platform/Log.h"

void AdsInitializer::Awake() {
  interstitialAdExample = gameObject()->GetComponent<InterstitialAdExample>();
  rewardedAds = gameObject()->GetComponent<RewardedAds>();
  InitializeAds();
}

void AdsInitializer::InitializeAds() {
  _gameId = RunsOnIos(*this) ? _iOSGameId : _androidGameId;
  AdsServiceOf(*this).Initialize(_gameId, _testMode, this);
}

void AdsInitializer::OnInitializationComplete() {
  // A missing interstitial wrapper throws here, before the rewarded unit has been asked for.
  Required(interstitialAdExample, "interstitial wrapper on the advert object").LoadAd();
  Required(rewardedAds, "rewarded wrapper on the advert object").LoadAd();
}

void AdsInitializer::OnInitializationFailed(AdsInitializationError error,
                                            const std::string& message) {
  scene()->log().Warning(std::string(kFailureText) + AdsErrorName(error) + " - " + message);
}
