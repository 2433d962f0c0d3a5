#include "scenes/MainScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/picking/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizationManager.h"
#include "scenes/ContentTypes.h"
#include "scenes/SceneBuilding.h"
#include "scenes/ShopBuilding.h"
#include "state/Load.h"
#include "state/SaveData.h"
#include "state/UpdateUI.h"

static constexpr int kSlotsPerShelf = 6;
static constexpr float kSlotSpacing = 0.8f;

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

// Money and reputation in the top corners, each a frame, an icon and a number.
static void BuildDisplay(GameObject* canvas, SaveData* store, GameObject* audio) {
  GameObject* display = UiBox(canvas, "Display", {0, 860}, {1080, 160});
  Image* moneyFrame = UiImage(display, "MoneyFrame", "frame_money", {-300, 0}, {420, 120});
  UiImage(moneyFrame->gameObject(), "MoneyIcon", "icon_money", {-150, 0}, {90, 90});
  Text* money = UiText(moneyFrame->gameObject(), "MoneyText", "", {40, 0}, {300, 100});

  Image* rutationFrame = UiImage(display, "RutationFrame", "frame_rutation_good", {300, 0}, {420, 120});
  Image* rutationIcon =
      UiImage(rutationFrame->gameObject(), "RutationIcon", "icon_rutation_good", {-150, 0}, {90, 90});
  Text* rutation = UiText(rutationFrame->gameObject(), "RutationText", "", {40, 0}, {300, 100});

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
  localization->AddComponent<LocalizationManager>();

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
  GameObject* donate = UiImage(canvas, "DonateShop", "panel_donate", {0, 0}, {900, 1200})->gameObject();
  donate->SetActive(false);
  catalogue->donateShop = donate;
  BuildShop(scene, canvas, catalogue, audio);
}
