#include "scenes/AdvertBuilding.h"

#include "adverts/AdsCounter.h"
#include "adverts/AdsInitializer.h"
#include "adverts/InterstitialAdExample.h"
#include "adverts/RewardedAds.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGameEarnings.h"
#include "scenes/SceneBuilding.h"

// The game at the advert service, one identifier a store's platform.
static constexpr const char* kAndroidGameId = "5580001";
static constexpr const char* kIosGameId = "5580000";
// Test adverts until the game is published: a real advert must never be paid for by our own taps.
static constexpr bool kTestMode = true;
// Over the event panel (10) and every other canvas: the countdown covers the whole game.
static constexpr int kAdvertCanvasOrder = 20;

// A dimmed screen that takes every tap, and on it a window with "Advert in" and the count.
static AdsCounter* BuildCountdownView(Scene& scene) {
  GameObject* canvas = scene.CreateObject("AdvertCanvas");
  auto* ui = canvas->AddComponent<Canvas>();
  ui->sortingOrder = kAdvertCanvasOrder;
  ui->expandToScreen = true;
  Image* view = UiImage(canvas, "AdsView", "", {0, 0}, {0, 0});
  view->gameObject()->GetComponent<RectTransform>()->FillParent();
  view->color = {0, 0, 0, 0.6f};
  GameObject* window =
      UiImage(view->gameObject(), "AdsWindow", "panel_event", {0, 0}, {700, 560})->gameObject();
  LocalizedLabel(window, "Title", "AdsCountdown_Title", {0, 150}, {640, 120}, 64);
  Text* count = UiText(window, "Counter", "3", {0, -60}, {400, 260});
  count->fontSize = 200;
  view->gameObject()->SetActive(false);
  auto* counter = view->gameObject()->AddComponent<AdsCounter>();
  counter->counterText = count;
  return counter;
}

AdvertObjects AddAdvertObjects(Scene& scene, ADS_TYPE type) {
  GameObject* adverts = scene.CreateObject("Adverts");
  // The wrappers first: the start-up takes them from its object at its set-up, which in a running
  // scene comes as soon as it is added.
  auto* interstitial = adverts->AddComponent<InterstitialAdExample>();
  auto* rewarded = adverts->AddComponent<RewardedAds>();
  rewarded->type = type;
  rewarded->finishedGameEarnings = &MiniGameEarnings;
  auto* initializer = adverts->AddComponent<AdsInitializer>();
  initializer->_androidGameId = kAndroidGameId;
  initializer->_iOSGameId = kIosGameId;
  initializer->_testMode = kTestMode;
  AdsCounter* counter = BuildCountdownView(scene);
  return {initializer, interstitial, rewarded, counter->gameObject(), counter};
}

void AddAdvertWaiting(GameObject* over, RewardedAds* rewarded, Vector2 labelAt) {
  Image* cover = UiImage(over, "AdvertWaiting", "", {0, 0}, {0, 0});
  cover->gameObject()->GetComponent<RectTransform>()->FillParent();
  cover->color = {0, 0, 0, 0.35f};
  Image* strip = UiImage(cover->gameObject(), "Strip", "", labelAt, {860, 120});
  strip->color = {0.106f, 0.071f, 0.149f, 0.9f};
  LocalizedLabel(cover->gameObject(), "Label", "Ads_Loading", labelAt, {820, 100}, 40);
  cover->gameObject()->SetActive(false);
  rewarded->waitingView = cover->gameObject();
}

void BuildOfferPanel(GameObject* panel, RewardedAds* rewarded) {
  LocalizedLabel(panel, "Title", "Donate_Title", {0, 380}, {700, 120}, 64);
  LocalizedLabel(panel, "Text", "Donate_Text", {0, 120}, {760, 300}, 44);
  Button* watch = UiButton(panel, "WatchButton", "button_accept", {0, -240}, {640, 170});
  Text* label =
      LocalizedLabel(watch->gameObject(), "Label", "Donate_Watch", {0, 0}, {600, 150}, 44);
  label->color = {0.106f, 0.071f, 0.149f, 1};  // dark on the filled accent button
  watch->onClick.AddPersistentListener(rewarded, [](RewardedAds& r) { r.ShowAd(); });
  rewarded->donateObject = panel;
  rewarded->buttonBonus = watch->gameObject();
  AddAdvertWaiting(panel, rewarded, {0, -240});
}
