#include "scenes/EventBuilding.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/AcceptReason.h"
#include "events/DestroyEventInfo.h"
#include "events/EventManager.h"
#include "events/RiseAndFade.h"
#include "scenes/SceneBuilding.h"
#include "state/Load.h"
#include "state/SaveData.h"

static constexpr int kSecondsBetweenEvents = 30;
// Above the main canvas and the panels on it: an offer may come up over the shop or the settings.
static constexpr int kEventCanvasOrder = 10;

// The label reads its text from the language table under labelKey.
static Button* BuildButton(GameObject* parent, const char* name, const char* sprite,
                           const char* labelKey, Vector2 position) {
  Image* image = UiImage(parent, name, sprite, position, {380, 150});
  LocalizedLabel(image->gameObject(), "Label", labelKey, {0, 0}, {340, 120}, 48);
  return image->gameObject()->AddComponent<Button>();
}

// A dimmed full screen that takes every tap, and on it a window with the text and two buttons
// side by side, refuse on the left and accept on the right under the player's thumb.
static GameObject* BuildPanel(GameObject* canvas, EventManager* events) {
  Image* panel = UiImage(canvas, "EventPanel", "", {0, 0}, {0, 0});
  panel->gameObject()->GetComponent<RectTransform>()->FillParent();
  panel->color = {0, 0, 0, 0.6f};
  GameObject* window =
      UiImage(panel->gameObject(), "EventWindow", "panel_event", {0, 0}, {940, 880})->gameObject();
  Text* description = UiText(window, "Description", "", {0, 140}, {840, 440});
  description->fontSize = 46;
  events->_description = description;
  events->_cancelButton =
      BuildButton(window, "RefuseButton", "button_refuse", "Refuse", {-220, -230});
  events->_acceptButton =
      BuildButton(window, "AcceptButton", "button_accept", "Accept", {220, -230});
  // Under the buttons, why accepting is switched off when it is.
  Text* reason = UiText(window, "AcceptReason", "", {0, -375}, {860, 70});
  reason->fontSize = 34;
  reason->color = {1.0f, 0.42f, 0.42f, 1};  // the negative colour, #FF6B6B
  // On the manager, which is always active, so that the line is right the frame the panel shows.
  auto* why = events->gameObject()->AddComponent<AcceptReason>();
  why->events = events;
  why->label = reason;
  // Dark on the filled accent button, for contrast.
  events->_acceptButton->gameObject()
      ->transform()
      .Find("Label")
      ->gameObject()
      ->GetComponent<Text>()
      ->color = {0.106f, 0.071f, 0.149f, 1};
  panel->gameObject()->SetActive(false);
  return panel->gameObject();
}

// A small picture and amount, shown at 4.5 times this size; it rises and fades away by itself.
// Nothing of it takes taps, so that a popup never stands in the way of a button.
static GameObject* BuildPopupTemplate(Scene& scene) {
  GameObject* popup = scene.CreateTemplate("ResourcePopup");
  auto* rect = popup->AddComponent<RectTransform>();
  rect->sizeDelta = {80, 24};
  Image* icon = UiImage(popup, "Icon", "icon_money", {-28, 0}, {20, 20});
  icon->raycastTarget = false;
  Text* amount = UiText(popup, "Amount", "", {10, 0}, {56, 24});
  amount->fontSize = 16;
  amount->alignment = TextAnchor::MiddleLeft;

  auto* info = popup->AddComponent<DestroyEventInfo>();
  info->spriteBad = "icon_reputation_bad";
  info->spriteGood = "icon_reputation_good";
  info->spriteMoney = "icon_money";
  info->imageSprite = icon;
  info->text = amount;

  auto* animation = popup->AddComponent<RiseAndFade>();
  animation->graphics = {icon, amount};
  animation->finished.AddPersistentListener(info,
                                            [](DestroyEventInfo& d) { d.LastLiveGameObject(); });
  return popup;
}

static AudioSource* BuildSound(GameObject* sound, const char* name, const char* clip) {
  auto* source = sound->CreateChild(name)->AddComponent<AudioSource>();
  source->clip = clip;
  source->playOnAwake = false;
  return source;
}

EventManager* BuildEvents(Scene& scene, GameObject* sound, SaveData* store, Load* catalogue) {
  GameObject* canvas = scene.CreateObject("EventCanvas");
  auto* ui = canvas->AddComponent<Canvas>();
  ui->sortingOrder = kEventCanvasOrder;
  ui->expandToScreen = true;

  auto* events = scene.CreateObject("EventManager")->AddComponent<EventManager>();
  events->load = catalogue;
  events->saveData = store;
  events->timeOutEvent = kSecondsBetweenEvents;
  events->_panelEvent = BuildPanel(canvas, events);
  // Popups rise from below the money and reputation display, over the panel.
  events->parentInfo = UiBox(canvas, "Popups", {0, 560}, {1000, 400});
  AnchorToEdge(events->parentInfo, {0.5f, 1});
  events->prefabInfo = BuildPopupTemplate(scene);

  // Every change of money and reputation shows with the bright sound of coins.
  events->audioEvent = BuildSound(sound, "PopupSound", "coin");
  events->startEvent = BuildSound(sound, "EventOfferSound", "event_offer");
  return events;
}
