/*
 * Puts a text banner on a separate canvas and hands the banner, its label and the store to a
 * SaveNotice component, which works on them from there.
 */
#include "scenes/SaveNoticeBuilding.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/SceneBuilding.h"
#include "state/SaveData.h"
#include "state/SaveNotice.h"

// Over the game's canvas (0), under the adverts' (20).
static constexpr int kNoticeCanvasOrder = 10;
static const Color kBanner{0.106f, 0.071f, 0.149f, 0.92f};
static const Color kLight{0.957f, 0.933f, 1.0f, 1};

void BuildSaveNotice(Scene& scene, SaveData* store) {
  GameObject* canvas = scene.CreateObject("SaveNoticeCanvas");
  canvas->AddComponent<Canvas>()->sortingOrder = kNoticeCanvasOrder;
  Image* banner = UiImage(canvas, "SaveNotice", "", {0, -780}, {1000, 170});
  banner->color = kBanner;
  banner->raycastTarget = false;
  // Two lines of body text fit, in every language.
  Text* label = UiText(banner->gameObject(), "Label", "", {0, 0}, {940, 150});
  label->fontSize = 44;
  label->color = kLight;
  // Kept on the canvas and not on the banner, so that the component stays active while its panel
  // is hidden.
  auto* notice = canvas->AddComponent<SaveNotice>();
  // The store is only pointed to, so it must outlive the notice.
  notice->data = store;
  notice->panel = banner->gameObject();
  notice->label = label;
}
