/*
 * Builds the strip across the top of the canvas that shows money and reputation. BuildDisplay
 * creates the frames, icons and texts first, then hands pointers to them, the save data and the
 * two audio objects to one UpdateUI component on the strip. The captions take their words from
 * LocalizedText instead.
 */
#include "scenes/DisplayBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizedText.h"
#include "scenes/AudioBuilding.h"
#include "scenes/SceneBuilding.h"
#include "state/SaveData.h"
#include "state/UpdateUI.h"

// A small label under a number that reads its text from the language table.
static void Caption(GameObject* parent, const char* name, const char* key) {
  // The caption at y -35 and the number at y 20 share a frame, which keeps the caption below the
  // number.
  Text* caption = UiText(parent, name, "", {40, -35}, {300, 40});
  caption->fontSize = 24;
  caption->gameObject()->AddComponent<LocalizedText>()->key = key;
}

// Money and reputation in the top corners, each a frame, an icon and a number.
void BuildDisplay(GameObject* canvas, SaveData* store, const SceneAudio& audio) {
  GameObject* display = UiBox(canvas, "Display", {0, 860}, {1080, 160});
  Image* moneyFrame = UiImage(display, "MoneyFrame", "frame_money", {-300, 0}, {420, 120});
  UiImage(moneyFrame->gameObject(), "MoneyIcon", "icon_money", {-150, 0}, {90, 90});
  Text* money = UiText(moneyFrame->gameObject(), "MoneyText", "", {40, 20}, {300, 70});
  Caption(moneyFrame->gameObject(), "MoneyCaption", "Money");

  // Built with the good sprites; UpdateUI gets the names of both sets below, along with this frame
  // and its icon.
  Image* rutationFrame =
      UiImage(display, "RutationFrame", "frame_rutation_good", {300, 0}, {420, 120});
  Image* rutationIcon = UiImage(rutationFrame->gameObject(), "RutationIcon", "icon_rutation_good",
                                {-150, 0}, {90, 90});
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
  ui->music = audio.music;
  ui->sound = audio.sound;
}
