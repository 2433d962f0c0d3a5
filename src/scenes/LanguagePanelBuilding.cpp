/*
 * Builds the hidden language panel and the canvas button that shows it. Each code in
 * kLanguageCodes gets a flag button whose tap goes to its own BtnSwitchLang, which holds the
 * shared manager and that flag's mark.
 */
#include "scenes/LanguagePanelBuilding.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/BtnSwitchLang.h"
#include "frontend/LanguageCodes.h"
#include "frontend/LocalizedText.h"
#include "scenes/SceneBuilding.h"

GameObject* BuildLanguagePanel(GameObject* canvas, LocalizationManager* manager) {
  GameObject* panel =
      UiImage(canvas, "LanguagePanel", "panel_language", {0, 0}, {900, 1500})->gameObject();
  LocalizedLabel(panel, "Title", "Language", {0, 640}, {800, 110}, 64);
  for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
    const std::string code(kLanguageCodes[i]);
    // Two columns, filled row by row: index 3 gives x 210 and, as 3 / 2 is 1, y 480 - 190 = 290.
    // Five rows stay clear of the close button; a sixth, at y -470, would run its mark into it.
    const Vector2 at{i % 2 == 0 ? -210.0f : 210.0f, 480.0f - static_cast<float>(i / 2) * 190};
    // Around the flag of the language spoken, drawn under its button; it takes no taps.
    Image* mark = UiImage(panel, code + "_Mark", "language_mark", at, {406, 176});
    mark->raycastTarget = false;
    Button* button = UiButton(panel, code.c_str(), ("flag_" + code).c_str(), at, {380, 150});
    auto* switcher = button->gameObject()->AddComponent<BtnSwitchLang>();
    switcher->localizationManager = manager;
    switcher->mark = mark->gameObject();
    button->onClick.AddPersistentListener(switcher, [](BtnSwitchLang& b) { b.OnButtonClick(); });
  }
  Button* close = UiButton(panel, "CloseButton", "button_close", {0, -620}, {380, 150});
  UiText(close->gameObject(), "Label", "", {0, 0}, {380, 150})
      ->gameObject()
      ->AddComponent<LocalizedText>()
      ->key = "Close";
  close->onClick.AddPersistentListener(panel, [](GameObject& o) { o.SetActive(false); });
  panel->SetActive(false);

  // A child of the canvas, since hiding the panel would hide it too. Being added after the panel
  // it draws over it, until BuildMainScene moves the panel last.
  Button* open = UiButton(canvas, "LanguageButton", "button_language", {-420, 700}, {160, 160});
  AnchorToEdge(open->gameObject(), {0, 1});
  open->onClick.AddPersistentListener(panel, [](GameObject& o) { o.SetActive(true); });
  return panel;
}
