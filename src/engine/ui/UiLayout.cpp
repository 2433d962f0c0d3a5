#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

template <class T>
static T* Enabled(const GameObject& o) {
  T* c = o.GetComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

Vector2 PreferredSizeOf(const RectTransform& rect) {
  const GameObject& o = *rect.gameObject();
  Vector2 size = rect.rect().size();
  if (const auto* group = Enabled<LayoutGroup>(o)) size = group->PreferredSize();
  if (const auto* element = Enabled<LayoutElement>(o)) {
    if (element->preferredWidth >= 0) size.x = element->preferredWidth;
    if (element->preferredHeight >= 0) size.y = element->preferredHeight;
  }
  return size;
}

void RebuildLayout(GameObject& o) {
  if (!o.activeSelf()) return;
  if (auto* rt = o.GetComponent<RectTransform>()) {
    if (auto* fitter = Enabled<ContentSizeFitter>(o)) fitter->Fit();
    if (auto* group = Enabled<LayoutGroup>(o)) group->Arrange();
    rt->SyncTransform();
  }
  const Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) RebuildLayout(*t.GetChild(i)->gameObject());
  if (auto* scroll = Enabled<ScrollRect>(o)) scroll->ClampContent();
}

void RebuildAllLayouts(const Scene& scene) {
  for (Canvas* c : CanvasesInDrawOrder(scene)) RebuildLayout(*c->gameObject());
}

std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : scene.FindObjectsOfType<Canvas>()) {
    if (c->enabled() && c->isRootCanvas()) canvases.push_back(c);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}
