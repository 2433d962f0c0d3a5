#pragma once
#include <string>

#include "engine/ads/AdsListeners.h"
#include "engine/core/Component.h"

// The interstitial unit of the scene: loads it when the service is ready, shows it on request
// (the countdown view) and loads the next one after every answer that uses up or loses the last.
class InterstitialAdExample : public ComponentOf<InterstitialAdExample>,
                              public AdsLoadListener,
                              public AdsShowListener {
 public:
  std::string _androidAdUnitId = "Interstitial_Android";
  std::string _iOsAdUnitId = "Interstitial_iOS";
  std::string _adUnitId;  // chosen for the running platform at set-up

  void Awake() override;
  void Reflect(FieldVisitor& v) override {
    v("_androidAdUnitId", _androidAdUnitId);
    v("_iOsAdUnitId", _iOsAdUnitId);
    v("_adUnitId", _adUnitId);
  }

  void LoadAd();
  void ShowAd();

  void OnAdLoaded(const std::string& adUnitId) override;
  void OnAdFailedToLoad(const std::string& adUnitId, AdsLoadError error,
                        const std::string& message) override;
  void OnShowFailure(const std::string& adUnitId, AdsShowError error,
                     const std::string& message) override;
  void OnShowStart(const std::string& adUnitId) override;
  void OnShowClick(const std::string& adUnitId) override;
  void OnShowComplete(const std::string& adUnitId, AdsShowCompletionState state) override;
};
