/*
 * Derives the knob's place from the picture the track shows, so no switch has to notify it.
 * OnEnable jumps to the target, and LateUpdate closes any later gap at a steady speed.
 */
#include "menu/SwitchKnob.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void SwitchKnob::Reflect(FieldVisitor& v) {
  v("track", track);
  v("onSprite", onSprite);
  v("travel", travel);
}

float SwitchKnob::Target() const {
  return Required(track, "track of the switch").sprite == onSprite ? travel : -travel;
}

void SwitchKnob::OnEnable() {
  RectTransform& rect = Required(gameObject()->GetComponent<RectTransform>(), "box of the knob");
  rect.SetAnchoredPosition({Target(), rect.anchoredPosition.y});
}

void SwitchKnob::LateUpdate() {
  RectTransform& rect = Required(gameObject()->GetComponent<RectTransform>(), "box of the knob");
  const float target = Target();
  const float x = rect.anchoredPosition.x;
  if (x == target) return;
  // The whole way is 2 * travel: with travel 60 that is 120 units in 0.15 s, or 16 units in a
  // frame of 0.02 s.
  const float step = 2 * travel / kSlideSeconds * scene()->engine().time().deltaTime;
  // Clamping lands the knob exactly on the target, which the equality test above relies on;
  // without it the knob would swing around its end.
  rect.SetAnchoredPosition({x < target ? std::min(x + step, target) : std::max(x - step, target),
                            rect.anchoredPosition.y});
}
