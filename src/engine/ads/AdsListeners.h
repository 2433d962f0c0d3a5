#pragma once
#include <string>
#include <type_traits>

#include "engine/ads/AdsTypes.h"
#include "engine/core/Ref.h"

// What an advert service calls back, always on the game's thread at a frame boundary. A listener
// may be destroyed while its request is under way (the scene changes): each one carries a life
// token, so the service holds a Ref to it and an answer to a listener that is gone is dropped.

class AdsInitializationListener {
 public:
  virtual ~AdsInitializationListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(AdsInitializationError error, const std::string& message) = 0;
  const LifeToken& adsLife() const { return life_; }

 private:
  LifeToken life_;
};

class AdsLoadListener {
 public:
  virtual ~AdsLoadListener() = default;
  virtual void OnAdLoaded(const std::string& adUnitId) = 0;
  virtual void OnAdFailedToLoad(const std::string& adUnitId, AdsLoadError error,
                                const std::string& message) = 0;
  const LifeToken& adsLife() const { return life_; }

 private:
  LifeToken life_;
};

class AdsShowListener {
 public:
  virtual ~AdsShowListener() = default;
  virtual void OnShowFailure(const std::string& adUnitId, AdsShowError error,
                             const std::string& message) = 0;
  virtual void OnShowStart(const std::string& adUnitId) = 0;
  virtual void OnShowClick(const std::string& adUnitId) = 0;
  virtual void OnShowComplete(const std::string& adUnitId, AdsShowCompletionState state) = 0;
  const LifeToken& adsLife() const { return life_; }

 private:
  LifeToken life_;
};

// Ref<AdsLoadListener> and the others read the listener's own token. Only those three types
// match, so that a component that is also a listener keeps its Ref through its component's token.
template <class L>
requires std::is_same_v<L, AdsInitializationListener> || std::is_same_v<L, AdsLoadListener> ||
    std::is_same_v<L, AdsShowListener>
const LifeToken& LifeTokenOf(const L& listener) {
  return listener.adsLife();
}
