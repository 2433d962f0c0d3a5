/*
 * Remembers the object's size on waking and swells from that size.
 */
#include "minigames/PickupPulse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"

void PickupPulse::Awake() {
  restScale_ = transform().localScale();
}

void PickupPulse::Play() {
  TweenManager& tweens = scene()->System<TweenManager>();
  // A yoyo returns to the size it started from, so an interrupted pulse must first be stopped and
  // put back to rest.
  tweens.Kill(gameObject());
  transform().SetLocalScale(restScale_);
  tweens.LocalScale(gameObject(), restScale_ * scale, seconds).SetLoops(2, LoopType::Yoyo);
}
