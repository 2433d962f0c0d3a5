#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class AudioSource;
class GameObject;
class MeshRenderer;

// One of the 3D menu objects standing in the shop room. The pointer on its collider lights it;
// a tap opens its panel unless a panel or the loading screen is in the way. The shop and
// play-mode panels slide in from the left and back out; the settings panel shows at once.
class ButtonMenu : public ComponentOf<ButtonMenu> {
 public:
  enum class Panel : std::int32_t { shop = 0, setting = 1, playMode = 2 };

  static constexpr Vector2 kOpenPosition{0, 0};
  static constexpr Vector2 kClosedPosition{-1140, 0};
  static constexpr float kSlideSeconds = 0.4f;
  static constexpr const char* kGlowKeyword = "_EMISSION";

  // The object's own renderer, whose material glows (a material is a value its renderer holds);
  // taken when the component starts.
  Ref<MeshRenderer> material;
  Ref<GameObject> eventPanel;
  Panel panelName = Panel::shop;
  Ref<GameObject> shopPanel;
  Ref<GameObject> settingPanel;
  Ref<GameObject> playModePanel;
  Ref<AudioSource> audioButton;
  Ref<GameObject> localizationPanel;
  Ref<GameObject> loadingScreen;

  void Reflect(FieldVisitor& v) override;
  // Takes the material and hooks the click sound to every button active at this moment.
  void Start() override;
  // A lifted finger leaves nothing lit: the glow goes on the release.
  void Update() override;
  void OnMouseEnter() override;
  void OnMouseExit() override;
  void OnMouseUpAsButton() override;

  void OpenPanel();
  void OnOpenShop();
  void OnOpenPlayMode();
  // name: "shop" or "playmode" slides in, "back" slides out and then hides; others do nothing.
  void SlideAnimation(GameObject* slideObject, const std::string& name);
  // name: "shop", "playmode" or "setting"; others do nothing.
  void OnBack(const std::string& name);

 private:
  // Any of the panels that keep the room from taking taps and lighting up is shown.
  bool MenuPanelShown() const;

  // Where the pointer was last released: a finger that has left the screen stays there, and
  // must not light what comes out from under a panel closing over that point.
  bool released_ = false;
  Vector2 releasedAt_{0, 0};
};
