#pragma once
#include <string>

#include "adverts/InterstitialAdExample.h"
#include "adverts/RewardedAds.h"
#include "engine/ads/AdsListeners.h"
#include "engine/core/Component.h"

// The advert start-up of a scene: at set-up it takes the wrappers from its own object and
// initialises the service for the running platform; once the service is ready, each wrapper
// loads its unit. A failed start is logged and leaves the scene without adverts.
class AdsInitializer : public ComponentOf<AdsInitializer>, public AdsInitializationListener {
 public:
  std::string _androidGameId;
  std::string _iOSGameId;
  bool _testMode = true;
  std::string _gameId;  // chosen for the running platform
  Ref<InterstitialAdExample> interstitialAdExample;
  Ref<RewardedAds> rewardedAds;

  void Awake() override;
  void Reflect(FieldVisitor& v) override {
    v("_androidGameId", _androidGameId);
    v("_iOSGameId", _iOSGameId);
    v("_testMode", _testMode);
    v("_gameId", _gameId);
    v("interstitialAdExample", interstitialAdExample);
    v("rewardedAds", rewardedAds);
  }

  void InitializeAds();

  void OnInitializationComplete() override;
  void OnInitializationFailed(AdsInitializationError error, const std::string& message) override;

  static constexpr const char* kFailureText = "Advert service initialisation failed: ";
};
