#include "scenes/MainScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/picking/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "frontend/BtnSwitchLang.h"
#include "frontend/LanguageCodes.h"
#include "frontend/LocalizationManager.h"
#include "frontend/LocalizedText.h"
#include "scenes/ContentTypes.h"
#include "scenes/EventBuilding.h"
#include "scenes/SceneBuilding.h"
#include "scenes/ShopBuilding.h"
#include "scenes/ShowcaseBuilding.h"
#include "shop/StateOfBuy.h"
#include "state/Load.h"
#include "state/SaveData.h"
#include "state/UpdateUI.h"

static constexpr int kSlotsPerShelf = 6;
static constexpr float kSlotSpacing = 0.6f;  // six slots fit the portrait view

// A shelf board with its slots left to right, each tagged for the catalogue's rebuild.
static std::vector<GameObject*> BuildShelf(Scene& scene, const char* name, const char* slotName,
                                           const std::string& tag, float height) {
  GameObject* shelf = scene.CreateObject(name);
  shelf->transform().SetLocalPosition({0, height, 0});
  std::vector<GameObject*> slots;
  for (int i = 0; i < kSlotsPerShelf; ++i) {
    GameObject* slot = shelf->CreateChild(slotName + std::to_string(i));
    slot->tag = tag;
    slot->transform().SetLocalPosition({(i - (kSlotsPerShelf - 1) / 2.0f) * kSlotSpacing, 0, 0});
    slots.push_back(slot);
  }
  return slots;
}

static GameObject* BuildAudio(Scene& scene) {
  GameObject* audio = scene.CreateObject("Audio");
  GameObject* music = audio->CreateChild("Music");
  auto* track = music->AddComponent<AudioSource>();
  track->clip = "music";
  track->loop = true;
  // Effect sources live under this object and fall silent with it.
  audio->CreateChild("Sound");
  return audio;
}

// A small label under a number that reads its text from the language table.
static void Caption(GameObject* parent, const char* name, const char* key) {
  Text* caption = UiText(parent, name, "", {40, -35}, {300, 40});
  caption->fontSize = 24;
  caption->gameObject()->AddComponent<LocalizedText>()->key = key;
}

static Button* TextButton(GameObject* parent, const char* name, const char* sprite, Vector2 position,
                          Vector2 size) {
  Image* face = UiImage(parent, name, sprite, position, size);
  return face->gameObject()->AddComponent<Button>();
}

// The language panel: one button per language, each on an object named with its code.
static void BuildLanguagePanel(GameObject* canvas, LocalizationManager* manager) {
  GameObject* panel = UiImage(canvas, "LanguagePanel", "panel_language", {0, 0}, {900, 1500})->gameObject();
  UiText(panel, "Title", "", {0, 650}, {800, 100})->gameObject()->AddComponent<LocalizedText>()->key =
      "Language";
  for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
    const std::string code(kLanguageCodes[i]);
    const Vector2 at{i % 2 == 0 ? -210.0f : 210.0f, 480.0f - static_cast<float>(i / 2) * 190};
    Button* button = TextButton(panel, code.c_str(), ("flag_" + code).c_str(), at, {380, 150});
    auto* switcher = button->gameObject()->AddComponent<BtnSwitchLang>();
    switcher->localizationManager = manager;
    button->onClick.AddPersistentListener(switcher, [](BtnSwitchLang& b) { b.OnButtonClick(); });
  }
  Button* close = TextButton(panel, "CloseButton", "button_close", {0, -620}, {380, 150});
  UiText(close->gameObject(), "Label", "", {0, 0}, {380, 150})->gameObject()->AddComponent<LocalizedText>()->key =
      "Close";
  close->onClick.AddPersistentListener(panel, [](GameObject& o) { o.SetActive(false); });
  panel->SetActive(false);

  Button* open = TextButton(canvas, "LanguageButton", "button_language", {-420, 700}, {160, 160});
  open->onClick.AddPersistentListener(panel, [](GameObject& o) { o.SetActive(true); });
}

// Money and reputation in the top corners, each a frame, an icon and a number.
static void BuildDisplay(GameObject* canvas, SaveData* store, GameObject* audio) {
  GameObject* display = UiBox(canvas, "Display", {0, 860}, {1080, 160});
  Image* moneyFrame = UiImage(display, "MoneyFrame", "frame_money", {-300, 0}, {420, 120});
  UiImage(moneyFrame->gameObject(), "MoneyIcon", "icon_money", {-150, 0}, {90, 90});
  Text* money = UiText(moneyFrame->gameObject(), "MoneyText", "", {40, 20}, {300, 70});
  Caption(moneyFrame->gameObject(), "MoneyCaption", "Money");

  Image* rutationFrame = UiImage(display, "RutationFrame", "frame_rutation_good", {300, 0}, {420, 120});
  Image* rutationIcon =
      UiImage(rutationFrame->gameObject(), "RutationIcon", "icon_rutation_good", {-150, 0}, {90, 90});
  Text* rutation = UiText(rutationFrame->gameObject(), "RutationText", "", {40, 20}, {300, 70});
  Caption(rutationFrame->gameObject(), "RutationCaption", "Reputation");

  auto* ui = display->AddComponent<UpdateUI>();
  ui->data = store;
  ui->_money = money;
  ui->_rutation = rutation;
  ui->_badRutationIcon = "icon_rutation_bad";
  ui->_goodRutationIcon = "icon_rutation_good";
  ui->_badRutationPanel = "frame_rutation_bad";
  ui->_goodRutationPanel = "frame_rutation_good";
  ui->rutationIcon = rutationIcon;
  ui->rutationPanel = rutationFrame;
  ui->music = audio->transform().Find("Music")->gameObject();
  ui->sound = audio->transform().Find("Sound")->gameObject();
}

void BuildMainScene(Scene& scene) {
  GameObject* camera = scene.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->transform().SetLocalPosition({0, 1.6f, -6});
  camera->AddComponent<Camera>();

  GameObject* localization = scene.CreateObject("LocalizationManager");
  localization->tag = "LocalizationManager";
  auto* languages = localization->AddComponent<LocalizationManager>();

  // The store loads the record before the catalogue rebuilds the shelves from it.
  GameObject* game = scene.CreateObject("GameState");
  auto* store = game->AddComponent<SaveData>();
  auto* catalogue = game->AddComponent<Load>();
  catalogue->contentTypes = &ContentTypes();
  catalogue->liquidTag = "LiquidSlot";
  catalogue->vapeTag = "VapeSlot";
  catalogue->liquidParent = BuildShelf(scene, "LiquidShelf", "LiquidSlot", catalogue->liquidTag, 1.0f);
  catalogue->vapeParent = BuildShelf(scene, "VapeShelf", "VapeSlot", catalogue->vapeTag, 2.0f);

  GameObject* audio = BuildAudio(scene);

  GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  BuildDisplay(canvas, store, audio);
  BuildShowcase(scene, *catalogue, canvas);
  GameObject* donate = UiImage(canvas, "DonateShop", "panel_donate", {0, 0}, {900, 1200})->gameObject();
  donate->SetActive(false);
  catalogue->donateShop = donate;
  // Panels built later draw over the buttons built before them.
  BuildLanguagePanel(canvas, languages);
  BuildShop(scene, canvas, catalogue, audio);
  BuildEvents(scene, audio, store, catalogue);

  auto* sales = scene.CreateObject("Sales")->AddComponent<StateOfBuy>();
  sales->data = store;
  sales->load = catalogue;
}
