#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameObject;

// The shop's 3D view of one product. Its first three children are its own; a card puts the
// product's copy after them.
class ItemView : public ComponentOf<ItemView> {
 public:
  static constexpr int kOwnChildren = 3;

  // A backdrop as tall as the shop's panel, under the view: on a phone taller than the view's
  // box it keeps the cards above and below it covered. Shown and hidden with the view.
  Ref<GameObject> cover;

  void OnEnable() override;
  void OnDisable() override;
  void OnCloseView();
};
