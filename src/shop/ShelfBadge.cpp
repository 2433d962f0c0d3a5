#include "shop/ShelfBadge.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/picking/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/SaveData.h"

void ShelfBadge::Reflect(FieldVisitor& v) {
  v("save", save);
  v("liquids", liquids);
  v("slots", slots);
  v("anchor", anchor);
  v("camera", camera);
  v("badge", badge);
  v("label", label);
}

void ShelfBadge::Update() {
  if (!save || !badge) return;
  const SaveGame& record = save->saveGames;
  const std::size_t stock = liquids ? record.liquids.size() : record.vapes.size();
  const int beyond = static_cast<int>(stock) - slots;
  const bool show = beyond > 0;
  if (badge->activeSelf() != show) badge->SetActive(show);
  if (!show) return;
  if (label && beyond != shown_) {
    label->text = "+" + std::to_string(beyond);  // a number and a sign: the same in every language
    shown_ = beyond;
  }
  if (auto* box = badge->GetComponent<RectTransform>()) Place(*box);
}

// The anchor's screen point in the canvas's units, from the canvas's centre (the badge's boxes
// are centred on it); moved only when it has moved, as a move lays the canvas out again.
void ShelfBadge::Place(RectTransform& box) {
  Canvas* canvas = box.canvas();
  if (!camera || !canvas) return;
  const Vector3 seen = camera->WorldToScreenPoint(anchor);
  const Vector2 at = Vector2(seen.x, seen.y) / canvas->scaleFactor() - canvas->size() * 0.5f;
  const Vector2 now = box.anchoredPosition;
  if (std::abs(at.x - now.x) > 0.5f || std::abs(at.y - now.y) > 0.5f) box.SetAnchoredPosition(at);
}
