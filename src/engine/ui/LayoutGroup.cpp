#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

RectTransform* LayoutGroup::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  const Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject* child = t.GetChild(i)->gameObject();
    if (!child->activeSelf()) continue;
    auto* rt = child->GetComponent<RectTransform>();
    if (!rt) continue;
    const auto* element = child->GetComponent<LayoutElement>();
    if (element && element->enabled() && element->ignoreLayout) continue;
    children.push_back(rt);
  }
  return children;
}

Vector2 LayoutGroup::InnerSize() const {
  const RectTransform* rt = rectTransform();
  const Vector2 size = rt ? rt->rect().size() : Vector2(0, 0);
  return size - Vector2(padding.horizontal(), padding.vertical());
}

void LayoutGroup::Place(RectTransform& child, Vector2 offset, Vector2 size) {
  child.anchorMin = {0, 1};
  child.anchorMax = {0, 1};
  child.sizeDelta = size;
  child.anchoredPosition = {offset.x + child.pivot.x * size.x, -(offset.y + (1 - child.pivot.y) * size.y)};
}

Vector2 LayoutGroup::AlignmentFromTopLeft() const {
  const Vector2 f = AnchorFraction(childAlignment);
  return {f.x, 1 - f.y};
}
