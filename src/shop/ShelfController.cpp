/*
 * Switches one shelf between room view and focus. A tap reaches CheckClickShelf(false) only if
 * PanelOpen finds no panel open; CloseShelf clears the platform and comes back through
 * CheckClickShelf(true). Start must run first, since it fetches the collider that the switch turns
 * on and off.
 */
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

void ShelfController::CheckClickShelf(bool isOpen) {
  // The controls and the collider follow inside the loop, so a shelf that hides nothing never
  // changes at all.
  for (GameObject* object : objArray) {
    // isOpen goes to the hidden objects and the collider, its opposite to the light and controls.
    // With three objects the shared ones are set three times to the same value.
    Required(object, "object to hide in objArray of the shelf").SetActive(isOpen);
    Required(gameObjectLight, "gameObjectLight of the shelf").SetActive(!isOpen);
    Required(closeButton, "closeButton of the shelf").SetActive(!isOpen);
    Required(clearItem, "clearItem of the shelf").SetActive(!isOpen);
    Required(boxCollider, "box collider of the shelf").SetEnabled(isOpen);
  }
}

void ShelfController::CloseShelf() {
  ClearItem();
  CheckClickShelf(true);
}

void ShelfController::ClearItem() {
  const Transform& platform =
      Required(parentGameObject, "parentGameObject of the shelf").transform();
  // A count of 1 is the platform's own child alone, so there is nothing to take; from 2 up, index
  // 1 is the inspected copy.
  if (platform.childCount() > 1) scene()->Destroy(platform.GetChild(1)->gameObject());
}
