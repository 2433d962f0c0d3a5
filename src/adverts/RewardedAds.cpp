/*
 * Takes one rewarded unit round a cycle of load, show, answer and load again. ShowAd sets
 * waitingShow and swaps the asking control for the waiting view; the answer, whether failure or
 * completion, undoes this through EndWaiting, and a completed show then pays by type. Both payouts
 * change the SaveData record found at set-up and save it as their last step.
 */
#include "adverts/RewardedAds.h"

#include "adverts/AdsService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/AdvertService.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "state/Saturating.h"
#include "state/SaveData.h"
#include "state/UpdateUI.h"

void RewardedAds::Reflect(FieldVisitor& v) {
  v("_androidAdUnitId", _androidAdUnitId);
  v("_adUnitId", _adUnitId);
  v("type", type);
  v("text", text);
  v("data", data);
  v("donateObject", donateObject);
  v("buttonBonus", buttonBonus);
  v("waitingView", waitingView);
  v("waitingShow", waitingShow);
}

void RewardedAds::Awake() {
  data = scene()->FindObjectOfType<SaveData>();
  // LoadAd, ShowAd and the checks on the answers all use this copy, so it must be set before the
  // first of them.
  _adUnitId = _androidAdUnitId;
}

void RewardedAds::LoadAd() {
  scene()->log().Info("Loading Ad: " + _adUnitId);
  AdsServiceOf(*this).Load(_adUnitId, this);
}

void RewardedAds::ShowAd() {
  if (waitingShow) return;
  // Set before Show is called, so that an answer given inside that call clears the flag and is not
  // overwritten afterwards.
  waitingShow = true;
  if (buttonBonus) buttonBonus->SetActive(false);
  if (waitingView) waitingView->SetActive(true);
  AdsServiceOf(*this).Show(_adUnitId, this);
}

void RewardedAds::EndWaiting(bool giveControlBack) {
  waitingShow = false;
  if (waitingView) waitingView->SetActive(false);
  if (giveControlBack && buttonBonus) buttonBonus->SetActive(true);
}

void RewardedAds::ShowInScene(const Scene& scene) {
  RewardedAds* rewarded = scene.FindObjectOfType<RewardedAds>();
  if (!rewarded)
    throw MissingReferenceError("no RewardedAds in the scene to show the bonus advert");
  rewarded->ShowAd();
}

void RewardedAds::LoadAgain() {
  AdsServiceOf(*this).Load(_adUnitId, this);
}

void RewardedAds::OnAdLoaded(const std::string& adUnitId) {
  scene()->log().Info("Ad Loaded: " + adUnitId);
}

void RewardedAds::OnAdFailedToLoad(const std::string&, AdsLoadError, const std::string&) {
  LoadAgain();
}

void RewardedAds::OnShowFailure(const std::string& adUnitId, AdsShowError, const std::string&) {
  // An answer for another unit leaves the waiting state alone but still leads to a load.
  if (adUnitId == _adUnitId) EndWaiting(true);
  LoadAgain();
}

void RewardedAds::OnShowStart(const std::string&) {}
void RewardedAds::OnShowClick(const std::string&) {}

// A payout that meets a misconfigured scene throws before it changes anything, and so also
// before the next load: the error is the scene author's to see.
void RewardedAds::OnShowComplete(const std::string& adUnitId, AdsShowCompletionState state) {
  // Outside the main scene the control stays hidden after this answer, even when the state is not
  // Completed and nothing is paid.
  if (adUnitId == _adUnitId) EndWaiting(type == ADS_TYPE::Main);
  if (adUnitId == _adUnitId && state == AdsShowCompletionState::Completed) {
    switch (type) {
      case ADS_TYPE::Main:
        PayMain();
        break;
      case ADS_TYPE::Clicker:
      case ADS_TYPE::Skyflit:
      case ADS_TYPE::Jump:
        PayMiniGame();
        break;
      case ADS_TYPE::Runner:
        break;
    }
  }
  LoadAgain();
}

void RewardedAds::PayMain() {
  SaveData& store = Required(data, "SaveData in the scene");
  EventManager& events =
      Required(scene()->FindObjectOfType<EventManager>(), "EventManager in the scene");
  UpdateUI& display = Required(scene()->FindObjectOfType<UpdateUI>(), "UpdateUI in the scene");
  GameObject& panel = Required(donateObject, "offer panel (donateObject)");

  store.saveGames.money = AddSaturated(store.saveGames.money, kMainReward);
  // Reports the nominal 300, not the difference between the old and new balance.
  events.UpdateInfo(Resource::money, kMainReward);
  display.UpdateResourseUI();
  panel.SetActive(false);
  store.Save();
}

void RewardedAds::PayMiniGame() {
  SaveData& store = Required(data, "SaveData in the scene");
  Text& label = Required(text, "earnings label (text)");
  GameObject& bonus = Required(buttonBonus, "bonus button (buttonBonus)");
  if (!finishedGameEarnings)
    throw MissingReferenceError("no finished game's earnings set for a rewarded payout");
  const std::int32_t earned = finishedGameEarnings(type, *scene());
  store.saveGames.money = AddSaturated(store.saveGames.money, earned);
  // Doubled in 64 bits and for the label only: earnings of 1500000000 read "+3000000000", more
  // than 32 bits hold, while the record gains the single amount.
  label.text = "+" + std::to_string(2 * static_cast<std::int64_t>(earned));
  bonus.SetActive(false);
  store.Save();
}
