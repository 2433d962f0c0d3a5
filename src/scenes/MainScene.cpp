#include "scenes/MainScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/picking/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "frontend/LocalizationManager.h"
#include "scenes/AdvertBuilding.h"
#include "scenes/AudioBuilding.h"
#include "scenes/ContentTypes.h"
#include "scenes/DisplayBuilding.h"
#include "scenes/EventBuilding.h"
#include "scenes/LanguagePanelBuilding.h"
#include "scenes/MenuBuilding.h"
#include "scenes/NewGame.h"
#include "scenes/RoomBuilding.h"
#include "scenes/SaveNoticeBuilding.h"
#include "scenes/SceneBuilding.h"
#include "scenes/SellerStandBuilding.h"
#include "scenes/ShopBuilding.h"
#include "scenes/ShowcaseBuilding.h"
#include "shop/SelectItemOnMain.h"
#include "shop/ShelfBadge.h"
#include "shop/ShelfController.h"
#include "shop/ShopManager.h"
#include "shop/StateOfBuy.h"
#include "state/Load.h"
#include "state/SaveData.h"

static constexpr Color kBadgeText{0.106f, 0.071f, 0.149f, 1};  // night, on the accent
static constexpr int kSlotsPerShelf = 6;
static constexpr float kSlotSpacing = 0.6f;  // six slots fit the portrait view
// The slots enlarge what stands on them, so that each product is told at a glance: a bottle to
// about half a slot's width, a vape to most of it.
static constexpr float kLiquidSlotScale = 2.2f;
static constexpr float kVapeSlotScale = 1.2f;

// A shelf board with its slots left to right, each tagged for the catalogue's rebuild.
static std::vector<Ref<GameObject>> BuildShelf(Scene& scene, const char* name, const char* slotName,
                                               const std::string& tag, float height,
                                               float slotScale) {
  GameObject* shelf = scene.CreateObject(name);
  shelf->transform().SetLocalPosition({0, height, 0});
  std::vector<Ref<GameObject>> slots;
  for (int i = 0; i < kSlotsPerShelf; ++i) {
    GameObject* slot = shelf->CreateChild(slotName + std::to_string(i));
    slot->tag = tag;
    slot->transform().SetLocalPosition({(i - (kSlotsPerShelf - 1) / 2.0f) * kSlotSpacing, 0, 0});
    slot->transform().SetLocalScale({slotScale, slotScale, slotScale});
    slots.push_back(slot);
  }
  return slots;
}

// A "+N" pill on the front edge of a shelf's board under its last slot, hanging below the board
// so that it covers no product; shown while the stock has more entries than slots.
static void BuildShelfBadge(GameObject* holder, const char* name, SaveData* store, Camera* camera,
                            const std::vector<Ref<GameObject>>& slots, bool liquids) {
  GameObject* counter = UiBox(holder, name, {0, 0}, {0, 0});
  auto* badge = counter->AddComponent<ShelfBadge>();
  badge->save = store;
  badge->liquids = liquids;
  badge->slots = static_cast<int>(slots.size());
  badge->camera = camera;
  badge->anchor = slots.back()->transform().position() + Vector3(0, 0.01f, -0.3f);
  Image* pill = UiImage(counter, "Badge", "button", {0, 0}, {130, 72});
  pill->raycastTarget = false;
  pill->gameObject()->GetComponent<RectTransform>()->pivot = {0.5f, 1};
  Text* label = UiText(pill->gameObject(), "Count", "", {0, 0}, {130, 72});
  label->fontSize = 44;
  label->color = kBadgeText;
  label->raycastTarget = false;
  pill->gameObject()->SetActive(false);
  badge->badge = pill->gameObject();
  badge->label = label;
}

void BuildMainScene(Scene& scene) {
  GameObject* camera = scene.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  // Looking a little down at the back wall: the shelves fill the upper two thirds, edge to edge
  // with every slot in view, and the counter in front of them the lower third.
  camera->transform().SetLocalPosition({0, 2.2f, -5.9f});
  camera->transform().SetLocalEulerAngles({12, 0, 0});
  // Framed for 9:16: a taller phone sees more floor and wall, never less of the shelves.
  auto* view = camera->AddComponent<Camera>();
  view->referenceAspect = kFramedAspect;
  BuildRoom(scene);

  GameObject* localization = scene.CreateObject("LocalizationManager");
  localization->tag = "LocalizationManager";
  auto* languages = localization->AddComponent<LocalizationManager>();

  // The store loads the record before the catalogue rebuilds the shelves from it.
  GameObject* game = scene.CreateObject("GameState");
  auto* store = game->AddComponent<SaveData>();
  store->startingRecord = NewGameRecord();
  auto* catalogue = game->AddComponent<Load>();
  catalogue->contentTypes = &ContentTypes();
  catalogue->onShelfCopy = &SelectItemOnMain::MarkOnShelf;
  catalogue->liquidTag = "LiquidSlot";
  catalogue->vapeTag = "VapeSlot";
  catalogue->liquidParent = BuildShelf(scene, "LiquidShelf", "LiquidSlot", catalogue->liquidTag,
                                       kLiquidShelfHeight, kLiquidSlotScale);
  catalogue->vapeParent = BuildShelf(scene, "VapeShelf", "VapeSlot", catalogue->vapeTag,
                                     kVapeShelfHeight, kVapeSlotScale);

  const SceneAudio audio = BuildAudio(scene);

  GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<Canvas>()->expandToScreen = true;
  BuildDisplay(canvas, store, audio);
  GameObject* badges = UiBox(canvas, "ShelfBadges", {0, 0}, {0, 0});
  BuildShelfBadge(badges, "LiquidCount", store, view, catalogue->liquidParent, true);
  BuildShelfBadge(badges, "VapeCount", store, view, catalogue->vapeParent, false);
  const std::vector<ShelfController*> shelves = BuildShowcase(scene, *catalogue, canvas);
  // The offer dims the whole screen; its window, drawn first among its children, takes the taps
  // over it, while the dimmed shop's back control stays in reach and closes both.
  Image* scrim = UiImage(canvas, "DonateShop", "", {0, 0}, {0, 0});
  scrim->gameObject()->GetComponent<RectTransform>()->FillParent();
  scrim->color = {0, 0, 0, 0.6f};
  scrim->raycastTarget = false;
  GameObject* donate = scrim->gameObject();
  UiImage(donate, "Window", "panel_donate", {0, 0}, {900, 1200});
  donate->SetActive(false);
  catalogue->donateShop = donate;
  // The money offer pays 300 for a rewarded advert.
  const AdvertObjects adverts = AddAdvertObjects(scene, ADS_TYPE::Main);
  BuildOfferPanel(donate, adverts.rewarded);
  // Panels built later draw over the buttons built before them.
  GameObject* languagePanel = BuildLanguagePanel(canvas, languages);
  GameObject* shopPanel = BuildShop(scene, canvas, catalogue, audio.sound);
  const MenuPanels menuPanels = BuildMenuPanels(canvas, store, audio);
  EventManager* events = BuildEvents(scene, audio.sound, store, catalogue);
  BuildSellerStand(scene, catalogue, shopPanel->GetComponent<ShopManager>());
  // The language panel opens over every button of the room and every panel of the menu.
  languagePanel->transform().SetAsLastSibling();
  GameObject* loadingScreen = BuildLoadingAndTutorial(canvas, audio, languagePanel);
  BuildMenuObjects(scene,
                   {shopPanel, shopPanel->transform().Find("BackButton")->gameObject(), menuPanels,
                    events->_panelEvent, languagePanel, loadingScreen, audio.sound});
  // A shelf takes no tap while a panel is open over the room.
  for (ShelfController* shelf : shelves) {
    shelf->eventPanel = events->_panelEvent;
    shelf->shopPanel = shopPanel;
    shelf->localizationPanel = languagePanel;
    shelf->loadingScreen = loadingScreen;
    shelf->settingPanel = menuPanels.setting;
    shelf->playModePanel = menuPanels.playMode;
  }

  BuildSaveNotice(scene, store);

  auto* sales = scene.CreateObject("Sales")->AddComponent<StateOfBuy>();
  sales->data = store;
  sales->load = catalogue;
}
