/*
 * Handles the pointer on a menu object: hovering switches on the glow keyword of its material, and
 * a click opens the panel that panelName selects. The shop and play mode panels slide in and,
 * through OnBack, out again, while the settings panel is simply switched on and off. The panels'
 * active flags gate both hover and click, so a panel sliding out keeps blocking them until its
 * slide completes and hides it.
 */
#include "menu/ButtonMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shop/ShopManager.h"

void ButtonMenu::Reflect(FieldVisitor& v) {
  v("material", material);
  v("eventPanel", eventPanel);
  v("panelName", panelName);
  v("shopPanel", shopPanel);
  v("settingPanel", settingPanel);
  v("playModePanel", playModePanel);
  v("audioButton", audioButton);
  v("localizationPanel", localizationPanel);
  v("loadingScreen", loadingScreen);
}

void ButtonMenu::Start() {
  material = gameObject()->GetComponent<MeshRenderer>();
  // Buttons that are inactive now (on closed panels) get no click sound.
  const Ref<AudioSource> click = audioButton;
  for (Button* button : scene()->FindObjectsOfType<Button>()) {
    // The listener keeps its own copy of the reference, since click is gone once Start returns.
    button->onClick.AddListener([click] { Required(click, "audioButton of the menu").Play(); });
  }
}

// A panel left unset counts as not shown and so blocks nothing.
static bool Shown(const GameObject* panel) {
  return panel && panel->activeSelf();
}

// The localization panel and the loading screen are left out here: they stop a click but not the
// glow.
bool ButtonMenu::MenuPanelShown() const {
  return Shown(eventPanel) || Shown(shopPanel) || Shown(settingPanel) || Shown(playModePanel);
}

void ButtonMenu::Update() {
  const Input& input = scene()->engine().input();
  if (!input.pointerUp()) return;
  released_ = true;
  releasedAt_ = input.pointerPosition();
  // A release anywhere puts the glow out, not only one over this object.
  if (material) material->material.DisableKeyword(kGlowKeyword);
}

void ButtonMenu::OnMouseEnter() {
  if (MenuPanelShown()) return;
  const Input& input = scene()->engine().input();
  const bool stillLifted = !input.pointerHeld() && !input.pointerDown();
  // An enter at exactly the place of the last release, with nothing pressed, comes from a pointer
  // that has not moved, so the glow that Update put out stays out.
  if (released_ && stillLifted && input.pointerPosition() == releasedAt_) return;
  Required(material, "renderer of the menu object").material.EnableKeyword(kGlowKeyword);
}

void ButtonMenu::OnMouseExit() {
  Required(material, "renderer of the menu object").material.DisableKeyword(kGlowKeyword);
}

void ButtonMenu::OnMouseUpAsButton() {
  if (MenuPanelShown() || Shown(localizationPanel) || Shown(loadingScreen)) return;
  OpenPanel();
}

void ButtonMenu::OpenPanel() {
  switch (panelName) {
    case Panel::playMode:
      OnOpenPlayMode();
      break;
    case Panel::setting:
      Required(settingPanel, "settingPanel of the menu").SetActive(true);
      break;
    case Panel::shop:
      OnOpenShop();
      break;
  }
  Required(audioButton, "audioButton of the menu").Play();
}

void ButtonMenu::OnOpenShop() {
  SlideAnimation(shopPanel, "shop");
}

void ButtonMenu::OnOpenPlayMode() {
  SlideAnimation(playModePanel, "playmode");
}

void ButtonMenu::SlideAnimation(GameObject* slideObject, const std::string& name) {
  const bool in = name == "shop" || name == "playmode";
  // A name other than the three known ones returns before the panel is even required.
  if (!in && name != "back") return;
  GameObject& panel = Required(slideObject, "panel to slide");
  RectTransform& rect = Required(panel.GetComponent<RectTransform>(), "screen box of the panel");
  if (in) panel.SetActive(true);
  TweenManager& tweens = scene()->System<TweenManager>();
  // A new slide replaces one still under way, so a panel never ends up hidden while coming in.
  tweens.Kill(&panel);
  Tween& slide = tweens.To<Vector2>(
      &panel, [&rect] { return rect.anchoredPosition; },
      [&rect](Vector2 p) { rect.SetAnchoredPosition(p); }, in ? kOpenPosition : kClosedPosition,
      kSlideSeconds);
  // A closing shop empties its rows once it is out of sight, not while the player watches it go.
  if (!in) {
    slide.OnComplete([&panel] {
      // A panel without a ShopManager, having no rows to empty, is only hidden.
      if (auto* shop = panel.GetComponent<ShopManager>()) shop->ClearAll();
      panel.SetActive(false);
    });
  }
}

// Takes the name of the panel to close, not the "back" that SlideAnimation expects; an unknown
// name does nothing.
void ButtonMenu::OnBack(const std::string& name) {
  if (name == "shop") {
    SlideAnimation(shopPanel, "back");
  } else if (name == "playmode") {
    SlideAnimation(playModePanel, "back");
  } else if (name == "setting") {
    Required(settingPanel, "settingPanel of the menu").SetActive(false);
  }
}
