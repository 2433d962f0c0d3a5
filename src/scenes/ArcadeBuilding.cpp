#include "scenes/ArcadeBuilding.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/picking/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizationManager.h"
#include "frontend/LocalizedText.h"
#include "scenes/SceneBuilding.h"
#include "state/SaveData.h"

static constexpr int kStartingMoney = 300;  // as a new game in the main scene
static constexpr Color kMoneyColor{1.0f, 0.784f, 0.239f, 1};
static constexpr Color kDarkText{0.106f, 0.071f, 0.149f, 1};
// The canvas is 1080 x 1920; controls at least 120 high, 24 apart.
static const Vector2 kResultPanelSize{860, 1000};
static const Vector2 kWideButton{640, 150};

SaveData* BuildArcadeStore(Scene& scene) {
  auto* store = scene.CreateObject("GameState")->AddComponent<SaveData>();
  store->startingRecord.money = kStartingMoney;
  store->startingRecord.sound = true;
  store->startingRecord.music = true;
  store->startingRecord.vibration = true;
  return store;
}

void BuildArcadeLanguages(Scene& scene) {
  GameObject* localization = scene.CreateObject("LocalizationManager");
  localization->tag = "LocalizationManager";
  localization->AddComponent<LocalizationManager>();
}

void BuildArcadeCamera(Scene& scene, float halfHeight) {
  GameObject* camera = scene.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->transform().SetLocalPosition({0, 0, -10});
  auto* view = camera->AddComponent<Camera>();
  view->orthographic = true;
  view->orthographicSize = halfHeight;
}

ArcadeAudio BuildArcadeAudio(Scene& scene) {
  GameObject* audio = scene.CreateObject("Audio");
  ArcadeAudio built;
  built.music = audio->CreateChild("Music");
  built.track = built.music->AddComponent<AudioSource>();
  built.track->clip = "music_minigame";
  built.track->loop = true;
  built.track->playOnAwake = false;
  built.sound = audio->CreateChild("Sound");
  return built;
}

AudioSource* ArcadeEffect(const ArcadeAudio& audio, std::string name, std::string clip) {
  auto* effect = audio.sound->CreateChild(std::move(name))->AddComponent<AudioSource>();
  effect->clip = std::move(clip);
  effect->playOnAwake = false;
  return effect;
}

Text* LocalizedLabel(GameObject* parent, std::string name, std::string key, Vector2 position,
                     Vector2 size, float fontSize) {
  Text* label = UiText(parent, std::move(name), "", position, size);
  label->fontSize = fontSize;
  label->gameObject()->AddComponent<LocalizedText>()->key = std::move(key);
  return label;
}

static Button* LabelledButton(GameObject* parent, std::string name, const char* sprite,
                              std::string key, Vector2 position, Vector2 size, bool primary) {
  Button* button = UiButton(parent, std::move(name), sprite, position, size);
  Text* label = LocalizedLabel(button->gameObject(), "Label", std::move(key), {0, 0}, size, 40);
  if (primary) label->color = kDarkText;
  return button;
}

ArcadeResult BuildArcadeResult(GameObject* canvas) {
  ArcadeResult r;
  r.panel = UiImage(canvas, "WonPanel", "panel", {0, 60}, kResultPanelSize)->gameObject();
  LocalizedLabel(r.panel, "Title", "Arcade_Earnings", {0, 360}, {760, 100}, 64);
  r.earnings = UiText(r.panel, "Earnings", "+0", {0, 190}, {760, 160});
  r.earnings->fontSize = 120;
  r.earnings->color = kMoneyColor;
  r.bonus = LabelledButton(r.panel, "BonusButton", "button_buy", "MiniGame_Bonus", {0, -20},
                           kWideButton, true);
  r.playAgain = LabelledButton(r.panel, "PlayAgainButton", "button", "MiniGame_PlayAgain",
                               {0, -200}, kWideButton, true);
  r.back = LabelledButton(r.panel, "BackButton", "button_back", "MiniGame_Back", {0, -374},
                          kWideButton, false);
  r.panel->SetActive(false);
  // Until the advert service draws it, the view is a plain hidden object over the result.
  r.adsView = UiBox(canvas, "AdsView", {0, 0}, {1080, 1920});
  r.adsView->SetActive(false);
  return r;
}

Button* FullScreenControl(GameObject* canvas, std::string name) {
  Image* area = UiImage(canvas, std::move(name), "", {0, 0}, {1080, 1920});
  area->color = {1, 1, 1, 0};
  auto* rect = area->gameObject()->GetComponent<RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  return area->gameObject()->AddComponent<Button>();
}
