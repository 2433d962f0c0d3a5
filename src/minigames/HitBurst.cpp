/*
 * Starts two tweens of equal length when the object is enabled, one for its size and one for its
 * alpha.
 */
#include "minigames/HitBurst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

void HitBurst::OnEnable() {
  auto* look = gameObject()->GetComponent<SpriteRenderer>();
  if (!look || !scene()) return;
  TweenManager& tweens = scene()->System<TweenManager>();
  tweens.LocalScale(gameObject(), transform().localScale() * growth, seconds);
  // A finished burst leaves alpha at 0, so it has to go back to 1 before the next fade.
  look->color.a = 1;
  Ref<SpriteRenderer> fading = look;
  tweens.To<float>(
      gameObject(), [fading] { return fading->color.a; },
      [fading](float a) { fading->color.a = a; }, 0.0f, seconds);
}
