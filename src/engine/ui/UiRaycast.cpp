/*
 * Finds the topmost raycast target under a screen point, and the part of an object's box that its
 * masks leave visible. RaycastUi takes the canvases in the order given and Visit descends each
 * tree depth first, all writing to one hit, so the last match wins. VisibleScreenRect instead
 * climbs from the object to its root. Neither runs a layout pass, so callers such as UiPointer lay
 * out first.
 */
#include "engine/ui/UiRaycast.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FinalComponent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

static bool Clips(const GameObject& o) {
  const auto* mask = FinalComponent<Mask>(o);
  const auto* rectMask = FinalComponent<RectMask2D>(o);
  return (mask && mask->enabled()) || (rectMask && rectMask->enabled());
}

static bool HiddenCanvas(const GameObject& o) {
  const auto* c = FinalComponent<Canvas>(o);
  return c && !c->enabled();
}

static Rect ScreenOf(const Canvas& canvas) {
  const Vector2 s = canvas.screenSize();
  return {0, 0, s.x, s.y};
}

static Graphic* RaycastTargetOn(const GameObject& o) {
  for (const auto& c : o.components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (g && g->enabled() && g->raycastTarget) return g;
  }
  return nullptr;
}

// Each box is handed its parent's placement (the nearest box above), as the layout pass does, so
// that no box climbs to the root again; root: the root canvas, on the first call only; scale: its
// screen pixels per unit.
static void Visit(GameObject& o, Vector2 point, Rect clip, const RectTransform::Placement& parent,
                  const Canvas* root, float scale, UiHit& hit) {
  if (!o.activeSelf() || HiddenCanvas(o)) return;
  // An object without a RectTransform passes its parent's placement on to its children unchanged.
  const RectTransform::Placement* forChildren = &parent;
  RectTransform::Placement here;
  if (const auto* rt = FinalComponent<RectTransform>(o)) {
    here = root ? root->placement() : rt->PlacementIn(parent);
    forChildren = &here;
    const Rect world = here.WorldRect();
    const Rect box{world.x * scale, world.y * scale, world.width * scale, world.height * scale};
    if (box.Contains(point)) {
      // No early exit here: a child or later sibling is drawn above this object and may still
      // replace the hit.
      if (Graphic* g = RaycastTargetOn(o)) hit = {&o, g};
    }
    if (Clips(o)) {
      // A clip of x 0 to 100 and a mask box of 80 to 150 leave 80 to 100: a point at 120 ends the
      // descent, even if a child reaches that far.
      clip = Rect::Intersect(clip, box);
      if (!clip.Contains(point)) return;
    }
  }
  const Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    Visit(*t.GetChild(i)->gameObject(), point, clip, *forChildren, nullptr, scale, hit);
  }
}

UiHit RaycastUi(const Scene& scene, Vector2 point) {
  std::vector<Canvas*> canvases;
  CanvasesInDrawOrder(scene, canvases);
  return RaycastUi(canvases, point);
}

UiHit RaycastUi(const std::vector<Canvas*>& canvases, Vector2 point) {
  UiHit hit;
  for (Canvas* c : canvases) {
    const Rect screen = ScreenOf(*c);
    if (screen.Contains(point)) {
      Visit(*c->gameObject(), point, screen, RectTransform::None(), c, c->scaleFactor(), hit);
    }
  }
  return hit;
}

std::optional<Rect> VisibleScreenRect(const GameObject& object) {
  const auto* rt = FinalComponent<RectTransform>(object);
  if (!rt || !object.activeInHierarchy()) return std::nullopt;
  Canvas* canvas = rt->canvas();
  if (!canvas) return std::nullopt;
  Rect visible = Rect::Intersect(rt->GetScreenRect(), ScreenOf(*canvas));
  if (HiddenCanvas(object)) return std::nullopt;
  // Starts at the parent because a mask clips its children, not its own object's box.
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
    const GameObject& above = *t->gameObject();
    if (HiddenCanvas(above)) return std::nullopt;
    if (const auto* box = FinalComponent<RectTransform>(above); box && Clips(above)) {
      visible = Rect::Intersect(visible, box->GetScreenRect());
    }
  }
  // Boxes that merely touch intersect to zero width or height, which counts as not visible.
  if (visible.empty()) return std::nullopt;
  return visible;
}
