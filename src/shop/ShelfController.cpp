#include "shop/ShelfController.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/picking/BoxCollider.h"

void ShelfController::Reflect(FieldVisitor& v) {
  v("objArray", objArray);
  v("boxCollider", boxCollider);
  v("gameObjectLight", gameObjectLight);
  v("eventPanel", eventPanel);
  v("shopPanel", shopPanel);
  v("localizationPanel", localizationPanel);
  v("loadingScreen", loadingScreen);
  v("settingPanel", settingPanel);
  v("playModePanel", playModePanel);
  v("closeButton", closeButton);
  v("clearItem", clearItem);
  v("parentGameObject", parentGameObject);
}

void ShelfController::Start() {
  boxCollider = gameObject()->GetComponent<BoxCollider>();
}

bool ShelfController::PanelOpen() const {
  for (const GameObject* panel :
       {eventPanel, shopPanel, settingPanel, playModePanel, localizationPanel, loadingScreen}) {
    if (panel && panel->activeSelf()) return true;
  }
  return false;
}

void ShelfController::OnMouseUpAsButton() {
  if (PanelOpen()) return;
  CheckClickShelf(false);
}

static GameObject& Configured(GameObject* object, const char* member) {
  if (!object) throw std::runtime_error(std::string("ShelfController: no ") + member);
  return *object;
}

void ShelfController::CheckClickShelf(bool isOpen) {
  // The controls and the collider follow inside the loop, so a shelf that hides nothing never
  // changes at all.
  for (GameObject* object : objArray) {
    Configured(object, "object to hide in objArray").SetActive(isOpen);
    Configured(gameObjectLight, "gameObjectLight").SetActive(!isOpen);
    Configured(closeButton, "closeButton").SetActive(!isOpen);
    Configured(clearItem, "clearItem").SetActive(!isOpen);
    if (!boxCollider) throw std::runtime_error("ShelfController: no box collider on the shelf");
    boxCollider->SetEnabled(isOpen);
  }
}

void ShelfController::CloseShelf() {
  ClearItem();
  CheckClickShelf(true);
}

void ShelfController::ClearItem() {
  const Transform& platform = Configured(parentGameObject, "parentGameObject").transform();
  if (platform.childCount() > 1) scene()->Destroy(platform.GetChild(1)->gameObject());
}
