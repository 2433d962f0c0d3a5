/*
 * Derives a column count from the number of children and the width of the box, then rows from the
 * columns. Measuring and placing share that count, so for the same box both see the same grid.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

// Rounds up for a positive b: 7 children in 3 columns give 9 / 3 = 3 rows.
static int CeilDiv(int a, int b) {
  return (a + b - 1) / b;
}

int GridLayoutGroup::ColumnCount(int n) const {
  const RectTransform* rt = rectTransform();
  return ColumnCountAt(n, rt ? rt->rect().size() : Vector2(0, 0));
}

int GridLayoutGroup::ColumnCountAt(int n, Vector2 ownSize) const {
  const int count = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      return count;
    case Constraint::FixedRowCount:
      // The row count is an upper limit: 4 children with a count of 3 get 2 columns, hence 2 rows.
      return std::max(1, CeilDiv(n, count));
    case Constraint::Flexible:
      break;
  }
  const float step = cellSize.x + spacing.x;
  // Cells that take no width would divide by zero or less, so all go in one row.
  if (step <= 0) return std::max(1, n);
  // The last column has no spacing after it, so one spacing is added to the width: 320 wide, cells
  // of 100 and spacing 10 give 330 / 110 = 3. The small term keeps rounding from losing a column
  // that just fits.
  return std::max(1,
                  static_cast<int>(std::floor((InnerSize(ownSize).x + spacing.x + 1e-3f) / step)));
}

static float Span(int cells, float cell, float space) {
  return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * space : 0;
}

Vector2 GridLayoutGroup::PreferredSizeAt(Vector2 ownSize) const {
  const int n = static_cast<int>(LayoutChildren().size());
  const int columns = ColumnCountAt(n, ownSize);
  const int rows = n > 0 ? CeilDiv(n, columns) : 0;
  Vector2 size{padding.horizontal() + Span(columns, cellSize.x, spacing.x),
               padding.vertical() + Span(rows, cellSize.y, spacing.y)};
  if (constraint == Constraint::Flexible && rectTransform()) size.x = ownSize.x;
  return size;
}

void GridLayoutGroup::ArrangeAt(Vector2 ownSize) {
  const std::vector<RectTransform*>& children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const int columns = ColumnCountAt(n, ownSize);
  const int rows = CeilDiv(n, columns);
  // With fewer children than columns only the used cells count, so a short single row is still
  // aligned as a whole.
  const Vector2 block{Span(std::min(columns, n), cellSize.x, spacing.x),
                      Span(rows, cellSize.y, spacing.y)};
  const Vector2 start =
      Vector2(padding.left, padding.top) + (InnerSize(ownSize) - block) * AlignmentFromTopLeft();
  for (int i = 0; i < n; ++i) {
    const Vector2 cell{static_cast<float>(i % columns), static_cast<float>(i / columns)};
    Place(*children[static_cast<std::size_t>(i)], start + cell * (cellSize + spacing), cellSize);
  }
}
