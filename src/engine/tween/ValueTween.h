#pragma once
#include <functional>
#include <utility>

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

// A value read and written through two functions, for properties the tween engine does not know
// (a RectTransform's anchored position, a colour, a number on a label). The target object owns its
// lifetime: the functions may reach into it, since the tween dies with it.
template <class T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  ValueTween(GameObject* target, Getter getter, Setter setter, T end, float seconds)
      : Tween(target, seconds, kDefaultEase),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        to_(end) {}

 private:
  void Begin() override { from_ = getter_(); }
  void Evaluate(float progress) override {
    setter_(progress >= 1.0f ? to_ : from_ + (to_ - from_) * progress);
  }

  Getter getter_;
  Setter setter_;
  T from_{};
  T to_;
};
