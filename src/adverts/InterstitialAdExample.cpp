#include "adverts/InterstitialAdExample.h"

#include "adverts/AdsService.h"
#include "engine/core/Scene.h"
#include "engine/platform/AdvertService.h"
#include "engine/platform/Log.h"

void InterstitialAdExample::Awake() {
  _adUnitId = RunsOnIos(*this) ? _iOsAdUnitId : _androidAdUnitId;
}

void InterstitialAdExample::LoadAd() {
  scene()->log().Info("Loading Ad: " + _adUnitId);
  AdsServiceOf(*this).Load(_adUnitId, this);
}

void InterstitialAdExample::ShowAd() {
  scene()->log().Info("Showing Ad: " + _adUnitId);
  AdsServiceOf(*this).Show(_adUnitId, this);
}

void InterstitialAdExample::OnAdLoaded(const std::string&) {}

// The game never tracks whether an advert is ready: every answer that leaves none loaded asks for
// the next at once, with no delay and no limit.
void InterstitialAdExample::OnAdFailedToLoad(const std::string&, AdsLoadError, const std::string&) {
  AdsServiceOf(*this).Load(_adUnitId, this);
}

void InterstitialAdExample::OnShowFailure(const std::string&, AdsShowError, const std::string&) {
  AdsServiceOf(*this).Load(_adUnitId, this);
}

void InterstitialAdExample::OnShowStart(const std::string&) {}
void InterstitialAdExample::OnShowClick(const std::string&) {}

void InterstitialAdExample::OnShowComplete(const std::string&, AdsShowCompletionState) {
  AdsServiceOf(*this).Load(_adUnitId, this);
}
