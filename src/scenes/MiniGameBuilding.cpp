/*
 * Puts together the objects that mini-game scenes have in common and the result windows shown over
 * them. BuildMiniGameFrame comes first: the MiniGameFrame it returns holds plain pointers to
 * objects it has created in the scene, and the other builders hang their work on its sound holder,
 * its canvas or its rewarded wrapper. A ResultScreen then goes back to the caller, and one built
 * with earnings can be passed on to BindBonus.
 */
#include "scenes/MiniGameBuilding.h"

#include "adverts/RewardedAds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/picking/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizationManager.h"
#include "scenes/AdvertBuilding.h"
#include "scenes/NewGame.h"
#include "scenes/SaveNoticeBuilding.h"
#include "scenes/SceneBuilding.h"
#include "state/SaveData.h"

// Half the screen's height in world units: a unit is 100 of the screen's 1920 pixels.
static constexpr float kOrthographicSize = 9.6f;
// The camera stands this far back along negative z. As the view is orthographic, the distance
// doesn't change how large things look.
static constexpr float kCameraDistance = 10;
static const Color kNight{0.106f, 0.071f, 0.149f, 1};
static const Color kLight{0.957f, 0.933f, 1.0f, 1};
static const Color kMoney{1.0f, 0.784f, 0.239f, 1};

MiniGameFrame BuildMiniGameFrame(Scene& scene, ADS_TYPE adsType, Vector2 cameraCentre) {
  MiniGameFrame frame;
  frame.store = scene.CreateObject("GameState")->AddComponent<SaveData>();
  frame.store->startingRecord = NewGameRecord();

  GameObject* localization = scene.CreateObject("LocalizationManager");
  localization->tag = "LocalizationManager";
  localization->AddComponent<LocalizationManager>();

  GameObject* camera = scene.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->transform().SetLocalPosition({cameraCentre.x, cameraCentre.y, -kCameraDistance});
  frame.camera = camera->AddComponent<Camera>();
  frame.camera->orthographic = true;
  frame.camera->orthographicSize = kOrthographicSize;
  frame.camera->referenceAspect = kFramedAspect;

  GameObject* audio = scene.CreateObject("Audio");
  frame.music = audio->CreateChild("Music");
  auto* track = frame.music->AddComponent<AudioSource>();
  track->clip = "music_minigame";
  track->loop = true;
  track->playOnAwake = false;
  frame.sound = audio->CreateChild("Sound");

  frame.canvas = scene.CreateObject("Canvas");
  frame.canvas->AddComponent<Canvas>()->expandToScreen = true;

  // The store has to exist by now, and its startingRecord is already set when the notice receives
  // it.
  BuildSaveNotice(scene, frame.store);

  const AdvertObjects adverts = AddAdvertObjects(scene, adsType);
  frame.adsView = adverts.countdownView;
  frame.rewarded = adverts.rewarded;
  return frame;
}

// The frame's sound holder must already be filled in, since the new source becomes its child.
AudioSource* AddEffect(const MiniGameFrame& frame, std::string name, std::string clip) {
  auto* source = frame.sound->CreateChild(std::move(name))->AddComponent<AudioSource>();
  source->clip = std::move(clip);
  source->playOnAwake = false;
  return source;
}

// Reads the button's sizeDelta, so the button needs its final size beforehand. The label is 40
// narrower and 30 lower: a 390 x 150 button gets a 350 x 120 label.
Text* AddButtonLabel(Button* button, const std::string& key, bool filled) {
  const Vector2 size = button->gameObject()->GetComponent<RectTransform>()->sizeDelta;
  Text* label =
      LocalizedLabel(button->gameObject(), "Label", key, {0, 0}, size - Vector2(40, 30), 44);
  label->color = filled ? kNight : kLight;
  return label;
}

// Without earnings, the earnings and bonusButton pointers stay null, so callers must not use them
// on such a screen.
ResultScreen BuildResultScreen(const MiniGameFrame& frame, std::string name,
                               const std::string& titleKey, bool withEarnings) {
  ResultScreen screen;
  // A dimmed screen that takes every tap, so that nothing of the game under it is reached.
  Image* dim = UiImage(frame.canvas, std::move(name), "", {0, 0}, {0, 0});
  dim->gameObject()->GetComponent<RectTransform>()->FillParent();
  dim->color = {0, 0, 0, 0.55f};
  screen.panel = dim->gameObject();
  GameObject* window =
      UiImage(screen.panel, "Window", "panel", {0, -40}, {900, withEarnings ? 1000 : 560})
          ->gameObject();
  // Heights are measured from the window's middle. In the 1000-high window the title's box reaches
  // 360 + 70 = 430, inside the edge at 500; in the 560-high one it reaches 130 + 70 = 200, inside
  // 280.
  const float top = withEarnings ? 360 : 130;
  const float foot = withEarnings ? -330 : -120;
  screen.title = LocalizedLabel(window, "Title", titleKey, {0, top}, {800, 140}, 72);
  screen.title->color = kLight;
  if (withEarnings) {
    screen.earnings = UiText(window, "Earnings", "", {0, 170}, {700, 170});
    screen.earnings->fontSize = 120;
    screen.earnings->color = kMoney;
    screen.bonusButton = UiButton(window, "BonusButton", "button", {0, -60}, {660, 150});
    AddButtonLabel(screen.bonusButton, "MiniGame_Bonus", true);
  }
  // At 215 to either side and 390 wide, the two foot buttons leave a gap of 40 between them.
  screen.backButton = UiButton(window, "BackButton", "button_back", {-215, foot}, {390, 150});
  AddButtonLabel(screen.backButton, "MiniGame_Back", false);
  screen.playAgainButton = UiButton(window, "PlayAgainButton", "button", {215, foot}, {390, 150});
  AddButtonLabel(screen.playAgainButton, "MiniGame_PlayAgain", true);
  screen.panel->SetActive(false);
  return screen;
}

// Needs a screen built with earnings, because bonusButton is dereferenced. The frame has a single
// wrapper, so a second call replaces the label and button set by the first.
void BindBonus(const MiniGameFrame& frame, const ResultScreen& screen) {
  frame.rewarded->text = screen.earnings;
  frame.rewarded->buttonBonus = screen.bonusButton->gameObject();
  // Over the window, in the bonus button's place (the window sits 40 below the middle).
  AddAdvertWaiting(screen.panel, frame.rewarded, {0, -100});
}
