#include "scenes/MenuBuilding.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/picking/BoxCollider.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/ButtonMenu.h"
#include "menu/Loading.h"
#include "menu/Networks.h"
#include "menu/SaveTransfer.h"
#include "menu/SettingScript.h"
#include "menu/SwitchKnob.h"
#include "menu/TrainingManager.h"
#include "minigames/PlayModeButton.h"
#include "scenes/AudioBuilding.h"
#include "scenes/RoomBuilding.h"
#include "scenes/SceneBuilding.h"
#include "state/SaveData.h"

// The night outside, behind the loading screen; also the dark labels on the filled accent buttons,
// for contrast.
static constexpr Color kNight{0.106f, 0.071f, 0.149f, 1};
static constexpr Color kTextOnAccent = kNight;

// The studio's page, opened from the settings.
static constexpr const char* kWebsite = "https://mistmarket.example/";

// A filled accent button with a dark label from the language table.
static Button* LabelledButton(GameObject* parent, const char* name, const char* key, Vector2 at,
                              Vector2 size) {
  Button* button = UiButton(parent, name, "button", at, size);
  LocalizedLabel(button->gameObject(), "Label", key, {0, 0}, size, 44)->color = kTextOnAccent;
  return button;
}

// A panel over the whole screen's width, which the menu slides in from the left; it waits closed
// and hidden at the left of the screen.
static GameObject* SlidingPanel(GameObject* canvas, const char* name, const char* sprite) {
  GameObject* panel =
      UiImage(canvas, name, sprite, ButtonMenu::kClosedPosition, {1080, 1740})->gameObject();
  // Open at (0, 0), the panel stands just under the money display down to the screen's bottom, as
  // the shop does.
  StretchDownFrom(panel, kReferenceScreen.y - 1740);
  panel->SetActive(false);
  return panel;
}

// ---- play mode ----

static void GameButton(GameObject* panel, const char* name, const char* icon, const char* key,
                       const char* sceneName, float y) {
  Button* button = UiButton(panel, name, "button_game", {0, y}, {900, 360});
  UiImage(button->gameObject(), "Icon", icon, {-280, 0}, {280, 280})->raycastTarget = false;
  LocalizedLabel(button->gameObject(), "Label", key, {150, 0}, {520, 200}, 64)->alignment =
      TextAnchor::MiddleLeft;
  auto* launch = button->gameObject()->AddComponent<PlayModeButton>();
  button->onClick.AddPersistentListener(
      launch, [sceneName](PlayModeButton& b) { b.LoadGameScene(sceneName); });
}

static GameObject* BuildPlayModePanel(GameObject* canvas) {
  GameObject* panel = SlidingPanel(canvas, "PlayModePanel", "panel");
  AnchorToEdge(LocalizedLabel(panel, "Title", "PlayMode", {0, 760}, {700, 100}, 64)->gameObject(),
               {0.5f, 1}, {1080, 1740});
  GameButton(panel, "ClickerButton", "game_clicker", "Game_Clicker", "ClickerScene", 420);
  GameButton(panel, "SkyflitButton", "game_skyflit", "Game_Skyflit", "Skyflit", 20);
  GameButton(panel, "BoundlyButton", "game_boundly", "Game_Boundly", "Boundly", -380);
  Button* back = UiButton(panel, "BackButton", "button_back", {-440, 800}, {160, 130});
  UiIcon(back->gameObject(), "icon_back", 80);
  AnchorToEdge(back->gameObject(), {0.5f, 1}, {1080, 1740});
  return panel;
}

// ---- settings ----

// A row of the settings: the caption, and a switch whose track shows its state and whose knob
// slides to the side of it.
static Image* SwitchRow(GameObject* panel, const char* name, const char* key, float y) {
  GameObject* row = UiBox(panel, name, {0, y}, {780, 160});
  LocalizedLabel(row, "Label", key, {-170, 0}, {420, 120}, 48)->alignment = TextAnchor::MiddleLeft;
  Button* button = UiButton(row, "Switch", "switch_on", {250, 0}, {240, 120});
  Image* knob = UiImage(button->gameObject(), "Knob", "switch_knob", {60, 0}, {100, 100});
  knob->raycastTarget = false;
  auto* slide = knob->gameObject()->AddComponent<SwitchKnob>();
  slide->track = button->gameObject()->GetComponent<Image>();
  slide->onSprite = "switch_on";
  return button->gameObject()->GetComponent<Image>();
}

// Where the platform lets the player carry files (the browser build): export and import of the
// game under the website link, and the line that says why an import was refused.
static constexpr float kExchangeRows = 380;

static void ExchangeRow(GameObject* window, GameObject* panel, SaveData* store) {
  auto* transfer = panel->AddComponent<SaveTransfer>();
  transfer->data = store;
  Button* exportButton = UiButton(window, "ExportButton", "button_close", {-200, -340}, {380, 140});
  LocalizedLabel(exportButton->gameObject(), "Label", "Export", {0, 0}, {320, 130}, 40);
  exportButton->onClick.AddPersistentListener(transfer, [](SaveTransfer& t) { t.OnExport(); });
  Button* importButton = UiButton(window, "ImportButton", "button_close", {200, -340}, {380, 140});
  LocalizedLabel(importButton->gameObject(), "Label", "Import", {0, 0}, {320, 130}, 40);
  importButton->onClick.AddPersistentListener(transfer, [](SaveTransfer& t) { t.OnImport(); });
  Text* refused =
      LocalizedLabel(window, "ImportRefused", "Import_Refused", {0, -520}, {800, 200}, 40);
  refused->color = {1.0f, 0.42f, 0.42f, 1};  // the negative colour: the game is unchanged
  Text* notWritten =
      LocalizedLabel(window, "ImportNotWritten", "Import_NotWritten", {0, -520}, {800, 200}, 40);
  notWritten->color = refused->color;
  transfer->refusedMessage = refused->gameObject();
  transfer->notWrittenMessage = notWritten->gameObject();
  refused->gameObject()->SetActive(false);
  notWritten->gameObject()->SetActive(false);
}

static GameObject* BuildSettingPanel(GameObject* canvas, SaveData* store, const SceneAudio& audio) {
  const bool exchange = canvas->scene()->platform().fileExchange != nullptr;
  // With the exchange row the window grows downwards and its rows move up.
  const float up = exchange ? kExchangeRows / 2 : 0;
  Image* dim = UiImage(canvas, "SettingPanel", "", {0, 0}, {0, 0});
  dim->gameObject()->GetComponent<RectTransform>()->FillParent();
  dim->color = {0, 0, 0, 0.6f};
  GameObject* panel = dim->gameObject();
  GameObject* window =
      UiImage(panel, "Window", "panel", {0, 0}, {900, 980 + (exchange ? kExchangeRows : 0)})
          ->gameObject();
  LocalizedLabel(window, "Title", "Settings", {0, 380 + up}, {700, 100}, 64);

  auto* settings = panel->AddComponent<SettingScript>();
  settings->onMusic = settings->onSound = settings->onVibration = "switch_on";
  settings->offMusic = settings->offSound = settings->offVibration = "switch_off";
  settings->music = SwitchRow(window, "Music", "Music", 190 + up);
  settings->sound = SwitchRow(window, "Sound", "Sound", 10 + up);
  settings->vibration = SwitchRow(window, "Vibration", "Vibration", -170 + up);
  settings->objectMusic = audio.music;
  settings->objectSound = audio.sound;
  settings->data = store;
  settings->music->gameObject()->GetComponent<Button>()->onClick.AddPersistentListener(
      settings, [](SettingScript& s) { s.OnMusic(); });
  settings->sound->gameObject()->GetComponent<Button>()->onClick.AddPersistentListener(
      settings, [](SettingScript& s) { s.OnSound(); });
  settings->vibration->gameObject()->GetComponent<Button>()->onClick.AddPersistentListener(
      settings, [](SettingScript& s) { s.OnVibration(); });

  Button* link = UiButton(window, "WebsiteButton", "button_close", {0, -350 + up}, {600, 130});
  LocalizedLabel(link->gameObject(), "Label", "Website", {0, 0}, {560, 120}, 44);
  auto* networks = link->gameObject()->AddComponent<Networks>();
  link->onClick.AddPersistentListener(networks, [](Networks& n) { n.OpenUrl(kWebsite); });
  if (exchange) ExchangeRow(window, panel, store);

  Button* close = UiButton(window, "CloseButton", "button_close", {360, 400 + up}, {120, 120});
  UiIcon(close->gameObject(), "icon_close", 70);
  panel->SetActive(false);
  return panel;
}

MenuPanels BuildMenuPanels(GameObject* canvas, SaveData* store, const SceneAudio& audio) {
  MenuPanels panels;
  panels.playMode = BuildPlayModePanel(canvas);
  panels.setting = BuildSettingPanel(canvas, store, audio);
  return panels;
}

// ---- tutorial and loading ----

struct TutorialPage {
  const char* icon;
  const char* title;
  const char* text;
};

// What a new player needs first: what sells, where to buy, what comes by, what to aim for, what
// else to play.
static constexpr TutorialPage kTutorialPages[] = {
    {"tutorial_shelves", "Tutorial_ShelvesTitle", "Tutorial_ShelvesText"},
    {"button_shop", "Tutorial_ShopTitle", "Tutorial_ShopText"},
    {"tutorial_event", "Tutorial_EventsTitle", "Tutorial_EventsText"},
    {"tutorial_contract", "Tutorial_OrganizationsTitle", "Tutorial_OrganizationsText"},
    {"game_skyflit", "Tutorial_MiniGamesTitle", "Tutorial_MiniGamesText"},
};
static constexpr int kTutorialPageCount = static_cast<int>(std::size(kTutorialPages));

// A dimmed screen that takes every tap, with a window of pages: each page's button shows the next
// one, and its back control (from the second page on) the one before; the last page's button
// closes the tutorial for good.
static GameObject* BuildTutorial(GameObject* canvas, Loading* loading, GameObject* languagePanel) {
  Image* dim = UiImage(canvas, "Training", "", {0, 0}, {0, 0});
  dim->gameObject()->GetComponent<RectTransform>()->FillParent();
  dim->color = {0, 0, 0, 0.7f};
  GameObject* training = dim->gameObject();
  auto* manager = training->AddComponent<TrainingManager>();
  GameObject* window = UiImage(training, "Window", "panel", {0, -40}, {940, 1400})->gameObject();
  // A player whose device speaks another language can switch before reading on.
  Button* language = UiButton(window, "LanguageButton", "button_language", {370, 600}, {120, 120});
  language->onClick.AddPersistentListener(languagePanel, [](GameObject& p) { p.SetActive(true); });

  for (int i = 0; i < kTutorialPageCount; ++i) {
    const TutorialPage& page = kTutorialPages[i];
    GameObject* slide = UiBox(window, "Slide" + std::to_string(i), {0, 0}, {940, 1400});
    UiImage(slide, "Icon", page.icon, {0, 380}, {300, 300})->raycastTarget = false;
    LocalizedLabel(slide, "Title", page.title, {0, 150}, {840, 100}, 64);
    LocalizedLabel(slide, "Text", page.text, {0, -50}, {820, 360}, 42);
    UiText(slide, "Page", std::to_string(i + 1) + " / " + std::to_string(kTutorialPageCount),
           {0, -410}, {300, 70})
        ->fontSize = 44;
    manager->slides.push_back(slide);
    slide->SetActive(i == 0);
  }
  for (int i = 0; i < kTutorialPageCount; ++i) {
    GameObject* slide = manager->slides[i];
    // Every page but the first goes back one, from the left of its main button.
    if (i > 0) {
      Button* back = UiButton(slide, "BackButton", "button_back", {-355, -560}, {150, 140});
      UiIcon(back->gameObject(), "icon_back", 80);
      GameObject* previous = manager->slides[i - 1];
      back->onClick.AddPersistentListener(slide, [](GameObject& s) { s.SetActive(false); });
      back->onClick.AddPersistentListener(previous, [](GameObject& s) { s.SetActive(true); });
    }
    if (i + 1 < kTutorialPageCount) {
      Button* next = LabelledButton(slide, "NextButton", "Next", {0, -560}, {460, 140});
      GameObject* following = manager->slides[i + 1];
      next->onClick.AddPersistentListener(slide, [](GameObject& s) { s.SetActive(false); });
      next->onClick.AddPersistentListener(following, [](GameObject& s) { s.SetActive(true); });
    } else {
      Button* close = LabelledButton(slide, "CloseButton", "StartPlaying", {0, -560}, {460, 140});
      close->onClick.AddPersistentListener(loading, [](Loading& l) { l.ClosePromt(); });
      close->onClick.AddPersistentListener(training, [](GameObject& t) { t.SetActive(false); });
    }
  }
  return training;
}

GameObject* BuildLoadingAndTutorial(GameObject* canvas, const SceneAudio& audio,
                                    GameObject* languagePanel) {
  Image* screen = UiImage(canvas, "LoadingScreen", "", {0, 0}, {0, 0});
  screen->gameObject()->GetComponent<RectTransform>()->FillParent();
  screen->color = kNight;
  GameObject* overlay = screen->gameObject();
  auto* loading = overlay->AddComponent<Loading>();

  UiImage(overlay, "Logo", "loading_logo", {0, 260}, {420, 420})->raycastTarget = false;
  UiText(overlay, "Name", "Mistmarket", {0, -20}, {900, 120})->fontSize = 88;
  LocalizedLabel(overlay, "Caption", "Loading", {0, -300}, {700, 70}, 40);
  UiImage(overlay, "Track", "loading_track", {0, -400}, {800, 60});
  Image* bar = UiImage(overlay, "Bar", "loading_fill", {0, -400}, {800, 60});
  bar->fillAmount = 0;
  loading->slider = bar;
  loading->music = audio.music->GetComponent<AudioSource>();

  // The tutorial lies under the language panel, which it can open, and under the loading screen.
  GameObject* training = BuildTutorial(canvas, loading, languagePanel);
  training->transform().SetSiblingIndex(languagePanel->transform().GetSiblingIndex());
  loading->training = training;
  return overlay;
}

// ---- the 3D menu objects ----

// The room's colours (sRGB) for the bodies; the glowing parts wait in a dim first accent.
static constexpr Color kBody{0.180f, 0.549f, 0.584f, 1};
static constexpr Color kBodyDark{0.122f, 0.435f, 0.471f, 1};
static constexpr Color kUnlitGlow{0.23f, 0.6f, 0.5f, 1};
// Multiplies the part's own colour into its glow: lit, it shines in the first accent.
static constexpr Color kGlowStrength{2.2f, 2.2f, 2.2f, 1};
// At rest a soft pool of the first accent lies under each menu object, so that a new player
// sees at once what the counter offers to tap.
static constexpr Color kIdleGlow{0.357f, 0.906f, 0.769f, 0.4f};
static constexpr Color kIdleGlowStrength{0.45f, 0.45f, 0.45f, 1};

static void BodyPart(GameObject* parent, const char* name, const char* mesh, Color color,
                     Vector3 at, Vector3 scale) {
  GameObject* o = parent->CreateChild(name);
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalScale(scale);
  auto* renderer = o->AddComponent<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->material.name = o->name;
  renderer->material.color = color;
}

// A menu object on the counter: its own renderer is the part that glows, its children the body;
// one box around it all takes the pointer.
static ButtonMenu* MenuObject(Scene& scene, const char* name, const char* glowMesh, float x,
                              Vector3 boxCentre, Vector3 boxSize, const MenuWiring& wiring,
                              AudioSource* click) {
  GameObject* o = scene.CreateObject(name);
  o->transform().SetLocalPosition({x, kCounterTop + 0.03f, kCounterZ});
  auto* renderer = o->AddComponent<MeshRenderer>();
  renderer->mesh = glowMesh;
  renderer->material.name = name;
  renderer->material.color = kUnlitGlow;
  renderer->material.SetColor("_EmissionColor", kGlowStrength);
  auto* box = o->AddComponent<BoxCollider>();
  box->center = boxCentre;
  box->size = boxSize;
  GameObject* pool = o->CreateChild("IdleGlow");
  pool->transform().SetLocalPosition({0, 0.004f, 0});
  pool->transform().SetLocalScale({boxSize.x + 0.14f, 0.008f, boxSize.z + 0.14f});
  auto* poolLook = pool->AddComponent<MeshRenderer>();
  poolLook->mesh = "cylinder";
  poolLook->material.name = "IdleGlow";
  poolLook->material.color = kIdleGlow;
  poolLook->material.SetColor("_EmissionColor", kIdleGlowStrength);
  poolLook->material.EnableKeyword(ButtonMenu::kGlowKeyword);
  auto* menu = o->AddComponent<ButtonMenu>();
  menu->eventPanel = wiring.eventPanel;
  menu->shopPanel = wiring.shopPanel;
  menu->settingPanel = wiring.panels.setting;
  menu->playModePanel = wiring.panels.playMode;
  menu->audioButton = click;
  menu->localizationPanel = wiring.localizationPanel;
  menu->loadingScreen = wiring.loadingScreen;
  return menu;
}

static Button* BackButtonOf(GameObject* panel, const char* path) {
  return panel->transform().Find(path)->gameObject()->GetComponent<Button>();
}

void BuildMenuObjects(Scene& scene, const MenuWiring& wiring) {
  auto* click = wiring.sound->CreateChild("ClickMenu")->AddComponent<AudioSource>();
  click->clip = "ClickButton";
  click->playOnAwake = false;

  // A cash register at the right of the counter: the shop.
  ButtonMenu* shop = MenuObject(scene, "ShopMenu", "menu_register_lights", 0.8f, {0, 0.27f, 0},
                                {0.56f, 0.56f, 0.46f}, wiring, click);
  shop->panelName = ButtonMenu::Panel::shop;
  BodyPart(shop->gameObject(), "Base", "box", kBody, {0, 0.1f, 0}, {0.5f, 0.2f, 0.4f});
  BodyPart(shop->gameObject(), "Keypad", "box", kBodyDark, {0, 0.27f, 0}, {0.44f, 0.12f, 0.3f});
  BodyPart(shop->gameObject(), "Post", "box", kBodyDark, {0, 0.38f, 0.0f}, {0.06f, 0.14f, 0.06f});
  BodyPart(shop->gameObject(), "Display", "box", kBody, {0, 0.47f, 0}, {0.3f, 0.12f, 0.06f});

  // A small arcade cabinet at the left: play mode.
  ButtonMenu* play = MenuObject(scene, "PlayMenu", "menu_arcade_lights", -0.8f, {0, 0.36f, 0},
                                {0.46f, 0.74f, 0.42f}, wiring, click);
  play->panelName = ButtonMenu::Panel::playMode;
  BodyPart(play->gameObject(), "Cabinet", "box", kBody, {0, 0.31f, 0}, {0.4f, 0.62f, 0.35f});
  BodyPart(play->gameObject(), "Panel", "box", kBodyDark, {0, 0.27f, -0.19f}, {0.4f, 0.06f, 0.1f});
  BodyPart(play->gameObject(), "Marquee", "box", kBodyDark, {0, 0.68f, 0}, {0.42f, 0.1f, 0.37f});

  // A cog on a stand, left of the middle: the settings.
  ButtonMenu* settings = MenuObject(scene, "SettingsMenu", "menu_cog", -0.36f, {0, 0.27f, 0},
                                    {0.36f, 0.56f, 0.24f}, wiring, click);
  settings->panelName = ButtonMenu::Panel::setting;
  BodyPart(settings->gameObject(), "Foot", "cylinder", kBodyDark, {0, 0.015f, 0},
           {0.22f, 0.03f, 0.22f});
  BodyPart(settings->gameObject(), "Stand", "cylinder", kBody, {0, 0.15f, 0},
           {0.05f, 0.26f, 0.05f});
  BodyPart(settings->gameObject(), "Hub", "cylinder", kBodyDark, {0, 0.4f, -0.03f},
           {0.08f, 0.02f, 0.08f});
  settings->gameObject()->transform().Find("Hub")->SetLocalEulerAngles({90, 0, 0});

  wiring.shopBackButton->GetComponent<Button>()->onClick.AddPersistentListener(
      shop, [](ButtonMenu& m) { m.OnBack("shop"); });
  BackButtonOf(wiring.panels.playMode, "BackButton")
      ->onClick.AddPersistentListener(play, [](ButtonMenu& m) { m.OnBack("playmode"); });
  BackButtonOf(wiring.panels.setting, "Window/CloseButton")
      ->onClick.AddPersistentListener(settings, [](ButtonMenu& m) { m.OnBack("setting"); });
}
