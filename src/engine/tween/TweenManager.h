#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/ValueTween.h"

class Scene;

// The scene's tweens: makes them, owns them (keyed by their targets) and advances them after the
// frame's updates and routines, on scene time. Get it with scene.System<TweenManager>().
//
//   tweens.Rotate(hand, {0, 0, 10}, 2).SetLoops(10, LoopType::Yoyo).OnComplete(next);
//   tweens.Sequence().Append(tweens.ScaleY(eye, 0.1f, 0.2f)).AppendInterval(4).OnComplete(f);
//
// Every tween plays as soon as it is made. The reference a maker returns is valid until the
// manager's next update; keep handle() to ask about or kill the tween later.
//
// Timing: a tween starts at the scene time it is made at and ends exactly its loops times its
// duration later, in the frame that reaches that time (shown at its end value), whatever the frame
// lengths. A tween made by a completion callback starts at the instant the finished tween ended
// and catches up within the same update, so chains of callbacks do not drift either. A scaled tween
// made by an unscaled one's callback while time is frozen starts when time moves again.
//
// Lifetime: destroying a target (at the end of the frame, for every object of the freed tree)
// kills its tweens, and any sequence that holds one, without their callbacks. A tween whose target
// is inactive keeps playing: hiding a panel half-way through its
// slide must not leave it stuck half-way when it is shown again.
class TweenManager final : public SceneSystem {
 public:
  explicit TweenManager(Scene& scene);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // ---- making (targets non-null, except To's) ----
  // To Euler angles in degrees, the shortest way; the world rotation unless space is Self.
  Tween& Rotate(GameObject* target, Vector3 endDegrees, float seconds, Space space = Space::World);
  Tween& ScaleY(GameObject* target, float endY, float seconds);
  Tween& LocalMove(GameObject* target, Vector3 endPosition, float seconds);
  Tween& LocalScale(GameObject* target, Vector3 endScale, float seconds);
  // A float, Vector2 or Vector3 through a getter and a setter. The target owns the tween's
  // lifetime (the functions may reach into it); with no target it lives until it ends or is killed.
  template <class T>
  Tween& To(GameObject* target, std::type_identity_t<std::function<T()>> getter,
            std::type_identity_t<std::function<void(T)>> setter, T end, float seconds) {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vector2> ||
                  std::is_same_v<T, Vector3>);
    return Adopt(std::make_unique<ValueTween<T>>(target, std::move(getter), std::move(setter), end,
                                                 seconds));
  }
  // An empty sequence; append tweens made in the same frame.
  TweenSequence& Sequence();

  // ---- asking and killing (never calls completion callbacks) ----
  // False once the tween (or the sequence that holds it) has completed or been killed.
  bool IsActive(TweenHandle handle) const;
  // Kills the tween, or the sequence that holds it.
  void Kill(TweenHandle handle);
  // Kills every tween of the target and every sequence holding one; returns how many went.
  int Kill(const GameObject* target);
  bool IsTweening(const GameObject* target) const;
  // Tweens playing on their own (a sequence counts once, with its parts).
  std::size_t count() const;

  // ---- driven by the scene ----
  void AfterUpdate(float dt) override;
  void ObjectDestroyed(GameObject& object) override;

 private:
  Tween& Adopt(std::unique_ptr<Tween> tween);
  double SceneTime() const;
  void Advance(Tween& tween, double now);
  void Complete(Tween& tween, double now);
  static bool TargetsLive(const Tween& tween);
  void End(Tween& tween);
  void Unregister(Tween& tween);
  void Free(Tween& tween);
  void Compact();
  Tween* Resolve(TweenHandle handle) const;
  static Tween& Outermost(Tween& tween);

  struct Slot {
    std::unique_ptr<Tween> tween;
    std::uint32_t generation = 1;
  };

  Scene& scene_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  // Tweens that play on their own, in the order they were made; sequences' parts leave it.
  std::vector<Tween*> playing_;
  std::unordered_multimap<const GameObject*, Tween*> byTarget_;
  // While a completion callback runs: the scene time and the unscaled time its tween ended at.
  double callbackTime_ = 0;
  double callbackUnscaledTime_ = 0;
  bool inCallback_ = false;
  bool dirty_ = false;  // playing_ holds ended tweens or parts of sequences
};
