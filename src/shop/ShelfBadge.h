#pragma once
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class Camera;
class RectTransform;
class SaveData;
class Text;

// The count of a shelf's stock beyond its slots ("+2"), shown by the shelf: what the slots cannot
// show still sells, and the player sees it is there. The badge (a child box of this one, hidden
// while nothing is beyond) follows the world point `anchor` as the camera sees it, whatever the
// screen's shape.
class ShelfBadge : public ComponentOf<ShelfBadge> {
 public:
  Ref<SaveData> save;
  bool liquids = true;  // which stock: liquids, else vapes
  int slots = 6;
  Vector3 anchor{0, 0, 0};  // where the badge's pivot sits, in the world
  Ref<Camera> camera;
  Ref<GameObject> badge;
  Ref<Text> label;

  void Reflect(FieldVisitor& v) override;
  void Update() override;

 private:
  void Place(RectTransform& box);
  int shown_ = 0;  // the count the label holds
};
