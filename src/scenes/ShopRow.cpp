/*
 * A masked strip as wide as the panel clips a content box that grows with its cards, and dragging
 * moves that box sideways.
 */
#include "scenes/ShopRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/SceneBuilding.h"

GameObject* CardRow(GameObject* panel, const char* name, float y, float height, float spacing,
                    float overhang) {
  Image* view = UiImage(panel, name, "shop_row", {0, y}, {kShopPanelSize.x, height});
  view->gameObject()->AddComponent<Mask>();
  GameObject* content = UiBox(view->gameObject(), "Content", {0, 0}, {0, height});
  auto* rect = content->GetComponent<RectTransform>();
  // Anchor and pivot both sit at the middle of the left edge, so the box grows rightwards as the
  // cards widen it from 0.
  rect->SetAnchors({0, 0.5f}, {0, 0.5f});
  rect->SetPivot({0, 0.5f});
  auto* row = content->AddComponent<HorizontalLayoutGroup>();
  row->spacing = spacing;
  // Room at both ends for the overhang plus 20: an overhang of 30 pads each by 50.
  row->padding = {overhang + 20, overhang + 20, 0, 0};
  row->childAlignment = TextAnchor::MiddleLeft;
  content->AddComponent<ContentSizeFitter>()->horizontalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->content = rect;
  scroll->vertical = false;
  return content;
}
