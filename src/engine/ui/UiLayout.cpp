#include "engine/ui/UiLayout.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FinalComponent.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

template <class T>
static T* Enabled(T* c) {
  return c && c->enabled() ? c : nullptr;
}

Vector2 PreferredSizeOf(const RectTransform& rect) {
  return PreferredSizeOf(rect, rect.rect().size());
}

Vector2 PreferredSizeOf(const RectTransform& rect, Vector2 currentSize) {
  const RectTransform::Parts& parts = rect.parts();
  Vector2 size = currentSize;
  if (const auto* group = Enabled(parts.group)) size = group->PreferredSizeAt(currentSize);
  if (const auto* element = Enabled(parts.element)) {
    if (element->preferredWidth >= 0) size.x = element->preferredWidth;
    if (element->preferredHeight >= 0) size.y = element->preferredHeight;
  }
  return size;
}

// One walk down the tree, handing each box its parent's placement (the nearest box above, or
// none) so that no box climbs its parents again; underCanvas: a Canvas is above, so a Canvas met
// here is a plain box of that tree.
static void LayOut(GameObject& o, const RectTransform::Placement& parent, bool underCanvas) {
  if (!o.activeSelf()) return;
  const RectTransform::Placement* forChildren = &parent;
  RectTransform::Placement here;
  ScrollRect* scroll = nullptr;
  bool canvasHere = false;
  if (auto* rt = FinalComponent<RectTransform>(o)) {
    const RectTransform::Parts& parts = rt->parts();
    canvasHere = parts.canvas != nullptr;
    Canvas* rootCanvas = canvasHere && !underCanvas ? parts.canvas : nullptr;
    // A root canvas has no parent box: its size is the screen's and a fitter measures against none.
    const RectTransform::Placement& outer = rootCanvas ? RectTransform::None() : parent;
    if (auto* fitter = Enabled(parts.fitter)) {
      fitter->FitAt(*rt, rootCanvas ? rootCanvas->size() : rt->SizeIn(outer.size), outer.size);
    }
    here = rootCanvas ? rootCanvas->placement() : rt->PlacementIn(parent);
    if (auto* group = Enabled(parts.group)) group->ArrangeAt(here.size);
    if (rootCanvas) {
      rootCanvas->SyncTransform();
    } else {
      rt->SyncTransformIn(parent);
    }
    forChildren = &here;
    scroll = parts.scroll;
  } else {
    canvasHere = FinalComponent<Canvas>(o) != nullptr;
    scroll = FinalComponent<ScrollRect>(o);
  }
  const Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    LayOut(*t.GetChild(i)->gameObject(), *forChildren, underCanvas || canvasHere);
  }
  if (Enabled(scroll)) scroll->ClampContent();
}

void RebuildLayout(GameObject& o) {
  RectTransform::Placement parent = RectTransform::None();
  bool foundParent = false;
  bool underCanvas = false;
  for (const Transform* t = o.transform().parent(); t; t = t->parent()) {
    const GameObject& above = *t->gameObject();
    if (!foundParent) {
      if (const auto* rt = FinalComponent<RectTransform>(above)) {
        parent = rt->placement();
        foundParent = true;
      }
    }
    if (FinalComponent<Canvas>(above)) underCanvas = true;
  }
  LayOut(o, parent, underCanvas);
}

void RebuildAllLayouts(const Scene& scene) {
  std::vector<Canvas*> canvases;
  RebuildAllLayouts(scene, canvases);
}

void RebuildAllLayouts(const Scene& scene, std::vector<Canvas*>& canvases) {
  CanvasesInDrawOrder(scene, canvases);
  for (Canvas* c : canvases) RebuildLayout(*c->gameObject());
}

std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene) {
  std::vector<Canvas*> canvases;
  CanvasesInDrawOrder(scene, canvases);
  return canvases;
}

void CanvasesInDrawOrder(const Scene& scene, std::vector<Canvas*>& into) {
  CanvasesInSceneOrder(scene, into);
  SortIntoDrawOrder(into, into);
}

// No root canvas stands under an object with a Canvas (enabled or not): the walk stops there.
static void CollectRootCanvases(const GameObject& o, std::vector<Canvas*>& into) {
  if (!o.activeSelf()) return;
  if (FinalComponent<Canvas>(o)) {
    // FinalComponent finds the first; an object may hold more than one canvas.
    for (const auto& c : o.components()) {
      if (c->classId() != ComponentClassId<Canvas>()) continue;
      auto* canvas = static_cast<Canvas*>(c.get());
      if (canvas->enabled() && canvas->isRootCanvas()) into.push_back(canvas);
    }
    return;
  }
  const Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) CollectRootCanvases(*t.GetChild(i)->gameObject(), into);
}

void CanvasesInSceneOrder(const Scene& scene, std::vector<Canvas*>& into) {
  into.clear();
  const Transform& root = scene.root()->transform();
  for (int i = 0; i < root.childCount(); ++i)
    CollectRootCanvases(*root.GetChild(i)->gameObject(), into);
}

void SortIntoDrawOrder(const std::vector<Canvas*>& inSceneOrder, std::vector<Canvas*>& into) {
  if (&into != &inSceneOrder) into.assign(inSceneOrder.begin(), inSceneOrder.end());
  // A stable insertion sort: a scene has a handful of canvases, and it needs no buffer.
  for (std::size_t i = 1; i < into.size(); ++i) {
    Canvas* c = into[i];
    std::size_t j = i;
    for (; j > 0 && into[j - 1]->sortingOrder > c->sortingOrder; --j) into[j] = into[j - 1];
    into[j] = c;
  }
}
