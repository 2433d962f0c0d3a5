/*
 * Builds invisible full-screen buttons and, on top of one, a start prompt with title, hint and
 * call to tap; callers attach the click handlers themselves.
 */
#include "scenes/ArcadeBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneBuilding.h"

Button* FullScreenControl(GameObject* canvas, std::string name) {
  Image* area = UiImage(canvas, std::move(name), "", {0, 0}, {0, 0});
  area->color = {1, 1, 1, 0};
  area->gameObject()->GetComponent<RectTransform>()->FillParent();
  return area->gameObject()->AddComponent<Button>();
}

Button* StartPrompt(GameObject* canvas, std::string name, std::string title, std::string hintKey,
                    float y) {
  // The panel and texts are built under this control, so hiding the returned button's object hides
  // the whole prompt.
  Button* start = FullScreenControl(canvas, std::move(name));
  // On a panel, so that the texts read over whatever the game draws behind them.
  GameObject* box = UiImage(start->gameObject(), "Box", "panel", {0, y}, {920, 460})->gameObject();
  // Rows are spaced not to overlap: the title spans 60 to 200, the hint -55 to 35.
  UiText(box, "Title", std::move(title), {0, 130}, {860, 140})->fontSize = 96;
  LocalizedLabel(box, "Hint", std::move(hintKey), {0, -10}, {860, 90}, 44);
  LocalizedLabel(box, "Prompt", "Arcade_TapToStart", {0, -130}, {860, 100}, 64);
  return start;
}
