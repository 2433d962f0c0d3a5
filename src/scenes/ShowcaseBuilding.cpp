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

// The platform stands far below and behind the room so that the inspected copy, which the
// product places at (0, 8, -27) on it, floats above the shelves and in front of the camera.
static constexpr Vector3 kPlatformPosition{0, -5.3f, 24};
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

static GameObject* ShelfButton(GameObject* parent, std::string name, const char* sprite, float x,
                               ShelfController* shelf, void (ShelfController::*action)()) {
  GameObject* button = UiImage(parent, std::move(name), sprite, {x, 0}, {360, 160})->gameObject();
  button->AddComponent<Button>()->onClick.AddPersistentListener(
      shelf, [action](ShelfController& s) { (s.*action)(); });
  button->SetActive(false);
  return button;
}

static GameObject* BuildPlatform(Scene& scene) {
  GameObject* platform = scene.CreateObject("InspectionPlatform");
  platform->tag = SelectItemOnMain::kPlatformTag;
  platform->transform().SetLocalPosition(kPlatformPosition);
  // The platform's own child, always first: the stand the inspected product floats over.
  GameObject* stand = platform->CreateChild("Stand");
  stand->transform().SetLocalPosition({0, 7.6f, -27});
  stand->transform().SetLocalScale({0.6f, 0.06f, 0.6f});
  auto* look = stand->AddComponent<MeshRenderer>();
  look->mesh = "cylinder";
  look->material.color = {0.18f, 0.549f, 0.584f, 1};
  return platform;
}

static ShelfController* BuildShelfFocus(const std::vector<Ref<GameObject>>& slots, GameObject* other,
                                        GameObject* buttons, GameObject* platform) {
  GameObject* shelf = ShelfOf(slots);
  CoverSlots(*shelf->AddComponent<BoxCollider>(), slots);
  auto* controller = shelf->AddComponent<ShelfController>();
  controller->objArray = {other};
  GameObject* light = shelf->CreateChild("Spotlight");
  light->transform().SetLocalPosition({0, 1.5f, -1});
  light->SetActive(false);
  controller->gameObjectLight = light;
  GameObject* row = UiBox(buttons, shelf->name + "Buttons", {0, 0}, {1080, 160});
  controller->closeButton = ShelfButton(row, shelf->name + "Close", "button_close", -300,
                                        controller, &ShelfController::CloseShelf);
  controller->clearItem = ShelfButton(row, shelf->name + "Clear", "button_clear", 300, controller,
                                      &ShelfController::ClearItem);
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
  return {BuildShelfFocus(catalogue.liquidParent, vapes, buttons, platform),
          BuildShelfFocus(catalogue.vapeParent, liquids, buttons, platform)};
}
