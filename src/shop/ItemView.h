#pragma once
#include "engine/core/Component.h"

// The shop's 3D view of one product. Its first three children are its own; a card puts the
// product's copy after them.
class ItemView : public ComponentOf<ItemView> {
 public:
  static constexpr int kOwnChildren = 3;

  void OnCloseView();
};
