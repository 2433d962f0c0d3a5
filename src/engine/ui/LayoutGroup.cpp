/*
 * Gives layout groups their shared steps: collecting the children to place, finding the inner area
 * and pinning a child's box. PreferredSize and Arrange look up the group's own size and pass it to
 * the subclass.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FinalComponent.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

RectTransform* LayoutGroup::rectTransform() const {
  return FinalComponent<RectTransform>(*gameObject());
}

// A group without a box of its own measures as empty.
static Vector2 OwnSize(const RectTransform* rt) {
  return rt ? rt->rect().size() : Vector2(0, 0);
}

Vector2 LayoutGroup::PreferredSize() const {
  return PreferredSizeAt(OwnSize(rectTransform()));
}

void LayoutGroup::Arrange() {
  ArrangeAt(OwnSize(rectTransform()));
}

// Refills the one list this group owns, so a second call rewrites what an earlier reference shows.
const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
  children_.clear();
  const Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject* child = t.GetChild(i)->gameObject();
    if (!child->activeSelf()) continue;
    auto* rt = FinalComponent<RectTransform>(*child);
    if (!rt) continue;
    // A disabled LayoutElement does not take the child out.
    const auto* element = rt->parts().element;
    if (element && element->enabled() && element->ignoreLayout) continue;
    children_.push_back(rt);
  }
  return children_;
}

Vector2 LayoutGroup::InnerSize(Vector2 ownSize) const {
  return ownSize - Vector2(padding.horizontal(), padding.vertical());
}

// Writes the fields without syncing the child's Transform; the layout walk does that when it
// reaches the child. As the anchors meet, sizeDelta is the size itself. Offset (10, 20), size
// (100, 50) and a centred pivot give (60, -45), negative because y points up.
void LayoutGroup::Place(RectTransform& child, Vector2 offset, Vector2 size) {
  child.anchorMin = {0, 1};
  child.anchorMax = {0, 1};
  child.sizeDelta = size;
  child.anchoredPosition = {offset.x + child.pivot.x * size.x,
                            -(offset.y + (1 - child.pivot.y) * size.y)};
}

Vector2 LayoutGroup::AlignmentFromTopLeft() const {
  const Vector2 f = AnchorFraction(childAlignment);
  return {f.x, 1 - f.y};
}
