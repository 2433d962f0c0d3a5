#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

// Children in a column, the first at the top.
class VerticalLayoutGroup
    : public ComponentOf<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 protected:
  int mainAxis() const override { return 1; }
};
