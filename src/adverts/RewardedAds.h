#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "adverts/ADS_TYPE.h"
#include "engine/ads/AdsListeners.h"
#include "engine/core/Component.h"

class GameObject;
class Scene;
class SaveData;
class Text;

// The rewarded unit of a scene: loaded when the service is ready (AdsInitializer), shown on the
// player's request, and paid once per completed show by type: in the main scene 300 money with
// a popup; in a mini-game what its finished game earned once more, so the label shows the doubled
// total. After every show answer and every failed load it loads the next one. The unit is the
// Android one on every platform.
// One show at a time: from the ask to its answer the control that asks (buttonBonus) is hidden
// and the waiting view covers the screen's buttons, so the player can neither ask twice nor
// leave the scene whose payout the advert owes. A failed show gives the control back; so does
// any answer in the main scene, whose offer may be watched again.
class RewardedAds : public ComponentOf<RewardedAds>,
                    public AdsLoadListener,
                    public AdsShowListener {
 public:
  std::string _androidAdUnitId = "Rewarded_Android";
  std::string _adUnitId;
  ADS_TYPE type = ADS_TYPE::Main;
  Ref<Text> text;                // the mini-game end screen's earnings label
  Ref<SaveData> data;            // found in the scene at set-up
  Ref<GameObject> donateObject;  // the main scene's offer panel
  Ref<GameObject> buttonBonus;   // the control that asks: the bonus button, the offer's button
  Ref<GameObject> waitingView;   // "advert loading", over the screen's buttons
  bool waitingShow = false;      // a show asked and not yet answered

  // What the finished game of the scene earned, for a payout of a mini-game type. The mini-games
  // sit above the adverts, so the scene builder sets it (code, not configuration: no field). It
  // throws a MissingReferenceError where the scene has no such game, before anything is paid.
  std::function<std::int32_t(ADS_TYPE type, const Scene& scene)> finishedGameEarnings;

  static constexpr std::int32_t kMainReward = 300;

  void Awake() override;
  void Reflect(FieldVisitor& v) override;

  void LoadAd();
  void ShowAd();
  // A mini-game's bonus action: the scene's rewarded wrapper shows its advert. A scene without one
  // is a configuration error, reported as a missing reference.
  static void ShowInScene(const Scene& scene);

  void OnAdLoaded(const std::string& adUnitId) override;
  void OnAdFailedToLoad(const std::string& adUnitId, AdsLoadError error,
                        const std::string& message) override;
  void OnShowFailure(const std::string& adUnitId, AdsShowError error,
                     const std::string& message) override;
  void OnShowStart(const std::string& adUnitId) override;
  void OnShowClick(const std::string& adUnitId) override;
  void OnShowComplete(const std::string& adUnitId, AdsShowCompletionState state) override;

 private:
  void PayMain();
  void PayMiniGame();
  void LoadAgain();
  void EndWaiting(bool giveControlBack);
};
