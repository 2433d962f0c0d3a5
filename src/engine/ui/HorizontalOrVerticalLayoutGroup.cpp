/*
 * Measures and arranges a run of children with one body of code for rows and columns: along and
 * across are vector indices taken from mainAxis(). Both paths size children through ChildSize,
 * which treats the across axis differently for each.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

// Starts from the child's own size in this box and replaces the controlled axes. Across the run,
// measuring takes the preferred size, since the group's final size is not settled yet, while
// arranging stretches the child to innerAcross.
Vector2 HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, Vector2 ownSize,
                                                   float innerAcross, bool forPreferred) const {
  const int along = mainAxis();
  const int across = 1 - along;
  Vector2 size = child.SizeIn(ownSize);
  // The preferred size is asked for only when it will be used, as a child that is itself a group
  // has to measure its own children.
  if (Controls(along) || (forPreferred && Controls(across))) {
    const Vector2 preferred = PreferredSizeOf(child, size);
    if (Controls(along)) size[along] = preferred[along];
    if (forPreferred && Controls(across)) size[across] = preferred[across];
  }
  if (!forPreferred && Controls(across)) size[across] = innerAcross;
  return size;
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSizeAt(Vector2 ownSize) const {
  const int along = mainAxis();
  const int across = 1 - along;
  const std::vector<RectTransform*>& children = LayoutChildren();
  Vector2 size{padding.horizontal(), padding.vertical()};
  float longest = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Vector2 s = ChildSize(*children[i], ownSize, 0, true);
    // Spacing goes before each child but the first: three children of 50 with spacing 10 add 170
    // to the padding.
    size[along] += s[along] + (i > 0 ? spacing : 0);
    longest = std::max(longest, s[across]);
  }
  size[across] += longest;
  return size;
}

void HorizontalOrVerticalLayoutGroup::ArrangeAt(Vector2 ownSize) {
  const int along = mainAxis();
  const int across = 1 - along;
  const std::vector<RectTransform*>& children = LayoutChildren();
  const Vector2 inner = InnerSize(ownSize);
  const Vector2 align = AlignmentFromTopLeft();
  const Vector2 start{padding.left, padding.top};

  std::vector<Vector2>& sizes = sizes_;
  sizes.clear();
  float run = 0;
  // The whole run must be measured before the first child can be aligned.
  for (std::size_t i = 0; i < children.size(); ++i) {
    sizes.push_back(ChildSize(*children[i], ownSize, inner[across], false));
    run += sizes.back()[along] + (i > 0 ? spacing : 0);
  }
  // With 300 inside, a run of 170 and centre alignment, the run starts 65 past the padding. A run
  // that is too long makes the difference negative and sticks out on both sides when centred.
  float position = start[along] + (inner[along] - run) * align[along];
  for (std::size_t i = 0; i < children.size(); ++i) {
    Vector2 offset{0, 0};
    offset[along] = position;
    offset[across] = start[across] + (inner[across] - sizes[i][across]) * align[across];
    Place(*children[i], offset, sizes[i]);
    position += sizes[i][along] + spacing;
  }
}
