#include "scenes/DisplayBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/AudioBuilding.h"
#include "scenes/SceneBuilding.h"
#include "state/SaveData.h"
#include "state/UpdateUI.h"

// A caption under a number that reads its text from the language table.
static void Caption(GameObject* parent, const char* name, const char* key) {
  LocalizedLabel(parent, name, key, {40, -40}, {300, 44}, 32);
}

// The numbers are the largest type of the room, read at a glance.
static Text* Number(GameObject* parent, const char* name) {
  Text* number = UiText(parent, name, "", {40, 22}, {300, 72});
  number->fontSize = 56;
  return number;
}

// Money and reputation in the top corners, each a frame, an icon and a number.
void BuildDisplay(GameObject* canvas, SaveData* store, const SceneAudio& audio) {
  GameObject* display = UiBox(canvas, "Display", {0, 860}, {1080, 160});
  AnchorToEdge(display, {0.5f, 1});
  Image* moneyFrame = UiImage(display, "MoneyFrame", "frame_money", {-300, 0}, {420, 150});
  UiImage(moneyFrame->gameObject(), "MoneyIcon", "icon_money", {-150, 0}, {90, 90});
  Text* money = Number(moneyFrame->gameObject(), "MoneyText");
  Caption(moneyFrame->gameObject(), "MoneyCaption", "Money");

  Image* reputationFrame =
      UiImage(display, "ReputationFrame", "frame_reputation_good", {300, 0}, {420, 150});
  Image* reputationIcon = UiImage(reputationFrame->gameObject(), "ReputationIcon",
                                  "icon_reputation_good", {-150, 0}, {90, 90});
  Text* reputation = Number(reputationFrame->gameObject(), "ReputationText");
  Caption(reputationFrame->gameObject(), "ReputationCaption", "Reputation");

  auto* ui = display->AddComponent<UpdateUI>();
  ui->data = store;
  ui->_money = money;
  ui->_rutation = reputation;
  ui->_badRutationIcon = "icon_reputation_bad";
  ui->_goodRutationIcon = "icon_reputation_good";
  ui->_badRutationPanel = "frame_reputation_bad";
  ui->_goodRutationPanel = "frame_reputation_good";
  ui->rutationIcon = reputationIcon;
  ui->rutationPanel = reputationFrame;
  ui->music = audio.music;
  ui->sound = audio.sound;
}
