#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/UiTypes.h"

class RectTransform;

// Places the active children of its object (those with a RectTransform, not ignoring layout) in
// sibling order, inside its box less the padding. Placed children are pinned to the top-left
// corner of the box (anchors (0, 1)); the group sets their anchoredPosition and sizeDelta.
// The layout pass runs after the updates of a frame in which the UI changed, and before the
// pointer is handled.
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void Reflect(FieldVisitor& v) override {
    v("padding", padding);
    v("childAlignment", childAlignment);
  }

  // The size the group needs for its children and padding, in canvas units.
  Vector2 PreferredSize() const;
  // Sets the children's boxes.
  void Arrange();
  // The same, when the size of the group's own box is known (the layout pass knows it).
  virtual Vector2 PreferredSizeAt(Vector2 ownSize) const = 0;
  virtual void ArrangeAt(Vector2 ownSize) = 0;

 protected:
  RectTransform* rectTransform() const;
  // Valid until the next call on this group; the list is kept to spare an allocation per pass.
  const std::vector<RectTransform*>& LayoutChildren() const;
  // The box less the padding.
  Vector2 InnerSize(Vector2 ownSize) const;
  // Puts a child at offset (x right, y down) from the top-left corner of the box, at that size.
  static void Place(RectTransform& child, Vector2 offsetFromTopLeft, Vector2 size);
  // The alignment as fractions measured from the top-left corner (x right, y down).
  Vector2 AlignmentFromTopLeft() const;

 private:
  mutable std::vector<RectTransform*> children_;
};
