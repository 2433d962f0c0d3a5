#pragma once
#include "engine/ui/LayoutGroup.h"

// Children in cells of cellSize, filled left to right, then top to bottom. The number of columns
// is constraintCount (FixedColumnCount), enough for constraintCount rows (FixedRowCount), or as
// many as fit the inner width (Flexible). The block of used cells is placed by childAlignment.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void Reflect(FieldVisitor& v) override {
    LayoutGroup::Reflect(v);
    v("cellSize", cellSize);
    v("spacing", spacing);
    v("constraint", constraint);
    v("constraintCount", constraintCount);
  }

  // Flexible grids keep their current width and grow in height.
  Vector2 PreferredSizeAt(Vector2 ownSize) const override;
  void ArrangeAt(Vector2 ownSize) override;

  int ColumnCount(int childCount) const;

 private:
  int ColumnCountAt(int childCount, Vector2 ownSize) const;
};
