#pragma once
#include <vector>

#include "engine/core/Component.h"

class BoxCollider;
class GameObject;

// A shelf of the showcase. Tapping it focuses it: the objects of objArray hide, its light and its
// close and clear controls show, and its own collider steps aside so that taps reach the
// products standing on it.
class ShelfController : public ComponentOf<ShelfController> {
 public:
  std::vector<Ref<GameObject>> objArray;  // hidden while this shelf is focused
  Ref<BoxCollider> boxCollider;
  Ref<GameObject> gameObjectLight;
  // While any of these panels is open the shelf ignores taps. A panel the scene does not have
  // (null) is never open.
  Ref<GameObject> eventPanel;
  Ref<GameObject> shopPanel;
  Ref<GameObject> localizationPanel;
  Ref<GameObject> loadingScreen;
  Ref<GameObject> settingPanel;
  Ref<GameObject> playModePanel;
  Ref<GameObject> closeButton;       // runs CloseShelf()
  Ref<GameObject> clearItem;         // runs ClearItem()
  Ref<GameObject> parentGameObject;  // the inspection platform

  void Reflect(FieldVisitor& v) override;
  void Start() override;
  void OnMouseUpAsButton() override;

  // false focuses the shelf, true returns to the room view.
  void CheckClickShelf(bool isOpen);
  void CloseShelf();
  // Takes the inspected copy off the platform; the platform's own first child stays.
  void ClearItem();

 private:
  bool PanelOpen() const;
};
