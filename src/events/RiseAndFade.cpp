/*
 * Moves a popup upward while its graphics fade out over the same duration, then invokes finished.
 * Start places the box first and reads its position once, then hands both motions to the scene's
 * TweenManager, which drives them through callbacks.
 */
#include "events/RiseAndFade.h"

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

void RiseAndFade::Reflect(FieldVisitor& v) {
  v("rise", rise);
  v("duration", duration);
  v("stackSpacing", stackSpacing);
  v("graphics", graphics);
  v("finished", finished);
}

int RiseAndFade::LiveSiblingsBefore() const {
  const Transform* parent = transform().parent();
  if (!parent) return 0;
  int live = 0;
  for (int i = 0; i < parent->childCount(); ++i) {
    const GameObject* sibling = parent->GetChild(i)->gameObject();
    // Stopping at this object counts just the siblings ahead of it in child order.
    if (sibling == gameObject()) break;
    // One that is on its way out no longer takes a row.
    if (!sibling->destroyPending()) ++live;
  }
  return live;
}

void RiseAndFade::SetAlpha(float alpha) {
  for (Graphic* g : graphics) {
    if (g) g->color.a = alpha;
  }
}

void RiseAndFade::Start() {
  TweenManager& tweens = scene()->System<TweenManager>();
  auto* rect = gameObject()->GetComponent<RectTransform>();
  if (rect) {
    // With two live popups ahead and the default values, this one starts 220 lower and, after
    // rising 120, ends 100 below its original position.
    const Vector2 from = rect->anchoredPosition -
                         Vector2(0, stackSpacing * static_cast<float>(LiveSiblingsBefore()));
    rect->SetAnchoredPosition(from);
    tweens.To<Vector2>(
        gameObject(), [rect] { return rect->anchoredPosition; },
        [rect](Vector2 p) { rect->SetAnchoredPosition(p); }, from + Vector2(0, rise), duration);
  }
  // SetAlpha writes one value to the whole list, so the first graphic decides the starting alpha
  // for all of them; an empty list or null first entry gives 1.
  const float startAlpha = graphics.empty() || !graphics.front() ? 1.0f : graphics.front()->color.a;
  // The fade owns the end: it runs whether or not the popup has a box to move.
  tweens
      .To<float>(
          gameObject(), [startAlpha] { return startAlpha; }, [this](float a) { SetAlpha(a); }, 0.0f,
          duration)
      .SetEase(Ease::InQuad)
      .OnComplete([this] { finished.Invoke(); });
}
