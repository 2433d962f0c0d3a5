#pragma once
#include "engine/core/Component.h"

class GameObject;

// The tap target on the first child of every product model: tapping a copy standing on a
// shelf puts a copy of the product on the inspection platform.
class SelectItemOnMain : public ComponentOf<SelectItemOnMain> {
 public:
  static constexpr const char* kPlatformTag = "ParentPlatform";
  // The box, in metres, that every inspected product is sized to fit.
  static constexpr Vector3 kInspectionBox{0.42f, 0.56f, 0.42f};

  bool isSelect = false;       // true on a copy standing on a shelf
  Ref<GameObject> parent;      // the inspection platform
  float rotateGameObject = 0;  // turn about the vertical axis of the inspected copy, degrees

  // Marks a product copy the shelf has just placed as one the player can pick up for inspection.
  static void MarkOnShelf(GameObject& copy);

  void Reflect(FieldVisitor& v) override;
  void Start() override;
  void OnMouseUpAsButton() override;
};
