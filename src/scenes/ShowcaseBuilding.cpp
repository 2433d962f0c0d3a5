#include "scenes/ShowcaseBuilding.h"

#include <algorithm>
#include <string>

#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/picking/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/SceneBuilding.h"
#include "shop/SelectItemOnMain.h"
#include "shop/ShelfController.h"
#include "state/Load.h"

// The inspected copy floats at (0, 8, -27) from the platform: the platform lies below and behind
// the room so that this point is over the round stand in front of the counter.
static constexpr Vector3 kInspectedAt{0, 0.98f, -3.3f};
static constexpr Vector3 kPlatformPosition{kInspectedAt.x, kInspectedAt.y - 8, kInspectedAt.z + 27};
// A round top just under the largest product, on a slim column from the floor.
static constexpr float kFloor = -0.6f;
static constexpr float kStandTop = 0.45f;
static constexpr Color kStandColor{0.18f, 0.549f, 0.584f, 1};
// Room above each shelf board for the products on it, and its depth.
static constexpr float kShelfHeight = 0.9f;
static constexpr float kShelfDepth = 1.0f;
static constexpr float kDefaultSlotWidth = 0.8f;

// A box over every slot of the shelf, a slot's width wide at each end and tall enough for what
// stands on it: taps land on the shelf, not on its products, until the shelf is focused.
static void CoverSlots(BoxCollider& box, const std::vector<Ref<GameObject>>& slots) {
  float minX = slots[0]->transform().localPosition().x, maxX = minX, width = kDefaultSlotWidth;
  for (const GameObject* slot : slots) {
    minX = std::min(minX, slot->transform().localPosition().x);
    maxX = std::max(maxX, slot->transform().localPosition().x);
  }
  if (slots.size() > 1) width = (maxX - minX) / static_cast<float>(slots.size() - 1);
  box.center = {(minX + maxX) / 2, kShelfHeight / 2, 0};
  box.size = {maxX - minX + width, kShelfHeight, kShelfDepth};
}

// The shelf board that holds the slots.
static GameObject* ShelfOf(const std::vector<Ref<GameObject>>& slots) {
  return slots.at(0)->transform().parent()->gameObject();
}

static GameObject* ShelfButton(GameObject* parent, std::string name, const char* sprite,
                               const char* icon, float x, ShelfController* shelf,
                               void (ShelfController::*action)()) {
  GameObject* button = UiImage(parent, std::move(name), sprite, {x, 0}, {360, 160})->gameObject();
  UiIcon(button, icon, 100);
  button->AddComponent<Button>()->onClick.AddPersistentListener(
      shelf, [action](ShelfController& s) { (s.*action)(); });
  button->SetActive(false);
  return button;
}

static void StandPiece(GameObject* stand, const char* name, Vector3 at, Vector3 scale) {
  GameObject* piece = stand->CreateChild(name);
  piece->transform().SetLocalPosition(at);
  piece->transform().SetLocalScale(scale);
  auto* look = piece->AddComponent<MeshRenderer>();
  look->mesh = "cylinder";
  look->material.color = kStandColor;
}

static GameObject* BuildPlatform(Scene& scene) {
  GameObject* platform = scene.CreateObject("InspectionPlatform");
  platform->tag = SelectItemOnMain::kPlatformTag;
  platform->transform().SetLocalPosition(kPlatformPosition);
  // The platform's own child, always first: the stand the inspected product floats over.
  GameObject* stand = platform->CreateChild("Stand");
  stand->transform().SetLocalPosition(Vector3{0, kStandTop, kInspectedAt.z} - kPlatformPosition);
  StandPiece(stand, "Top", {0, -0.03f, 0}, {0.46f, 0.06f, 0.46f});
  StandPiece(stand, "Column", {0, (kFloor - kStandTop) / 2, 0}, {0.12f, kStandTop - kFloor, 0.12f});
  StandPiece(stand, "Foot", {0, kFloor - kStandTop + 0.02f, 0}, {0.32f, 0.04f, 0.32f});
  return platform;
}

static ShelfController* BuildShelfFocus(const std::vector<Ref<GameObject>>& slots,
                                        GameObject* other, GameObject* buttons,
                                        GameObject* platform) {
  GameObject* shelf = ShelfOf(slots);
  CoverSlots(*shelf->AddComponent<BoxCollider>(), slots);
  auto* controller = shelf->AddComponent<ShelfController>();
  controller->objArray = {other};
  GameObject* light = shelf->CreateChild("Spotlight");
  light->transform().SetLocalPosition({0, 1.5f, -1});
  light->SetActive(false);
  controller->gameObjectLight = light;
  GameObject* row = UiBox(buttons, shelf->name + "Buttons", {0, 0}, {1080, 160});
  controller->closeButton = ShelfButton(row, shelf->name + "Close", "button_close", "icon_close",
                                        -300, controller, &ShelfController::CloseShelf);
  controller->clearItem = ShelfButton(row, shelf->name + "Clear", "button_clear", "icon_put_back",
                                      300, controller, &ShelfController::ClearItem);
  controller->parentGameObject = platform;
  return controller;
}

std::vector<ShelfController*> BuildShowcase(Scene& scene, const Load& catalogue,
                                            GameObject* canvas) {
  GameObject* liquids = ShelfOf(catalogue.liquidParent);
  GameObject* vapes = ShelfOf(catalogue.vapeParent);
  GameObject* platform = BuildPlatform(scene);
  // Only one shelf is focused at a time (it hides the other), so both rows share the bottom.
  GameObject* buttons = UiBox(canvas, "ShelfButtons", {0, -820}, {1080, 160});
  AnchorToEdge(buttons, {0.5f, 0});
  return {BuildShelfFocus(catalogue.liquidParent, vapes, buttons, platform),
          BuildShelfFocus(catalogue.vapeParent, liquids, buttons, platform)};
}
