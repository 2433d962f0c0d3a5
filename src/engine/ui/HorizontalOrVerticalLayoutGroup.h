#pragma once
#include "engine/ui/LayoutGroup.h"

// Children in a row (horizontal) or a column (vertical, top to bottom), spacing apart, the whole
// run placed by childAlignment. childControlWidth / childControlHeight: the group sets the
// children's size on that axis, along the run to their preferred size (see PreferredSizeOf),
// across it to the full inner width (vertical) or height (horizontal). Otherwise each child keeps
// its own size on that axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;

  void Reflect(FieldVisitor& v) override {
    LayoutGroup::Reflect(v);
    v("spacing", spacing);
    v("childControlWidth", childControlWidth);
    v("childControlHeight", childControlHeight);
  }

  Vector2 PreferredSizeAt(Vector2 ownSize) const override;
  void ArrangeAt(Vector2 ownSize) override;

 protected:
  // 0: a row, 1: a column.
  virtual int mainAxis() const = 0;

 private:
  bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  // The size of a child in the run, when the group's box and the inner size across are those.
  Vector2 ChildSize(const RectTransform& child, Vector2 ownSize, float innerAcross,
                    bool forPreferred) const;

  std::vector<Vector2> sizes_;  // kept between passes to spare an allocation
};
