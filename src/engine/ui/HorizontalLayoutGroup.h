#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

// Children in a row, the first at the left.
class HorizontalLayoutGroup
    : public ComponentOf<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 protected:
  int mainAxis() const override { return 0; }
};
