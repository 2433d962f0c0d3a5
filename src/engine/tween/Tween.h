#pragma once
#include <cstdint>
#include <functional>
#include <span>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

class GameObject;
class TweenManager;
class TweenSequence;

enum class LoopType {
  Restart,  // every loop plays from the start values again
  Yoyo,     // loops alternate direction: forward, back, forward, ...
};

// Names one tween beyond the frame it was made in. Zero means none; a handle of a tween that has
// ended (completed or killed) stays safe to ask and to kill.
struct TweenHandle {
  std::uint32_t index = 0;  // slot + 1
  std::uint32_t generation = 0;
  explicit operator bool() const { return index != 0; }
  friend bool operator==(const TweenHandle&, const TweenHandle&) = default;
};

// One animation over a duration, with an easing, a loop count and a completion callback. It is
// made, owned and advanced by the scene's TweenManager and configured through the reference the
// manager returns, which stays valid until the manager's next update (keep handle() for longer).
// Configure a tween in the frame it is made: it takes its start values from its target when it
// first advances, in the same frame's update.
class Tween {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(Ease ease);
  // loops: how many times the tween plays (its duration each time); -1 plays without end.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Called once, when the last loop ends; never for a tween that is killed, nor for a tween that
  // is part of a sequence (give the sequence the callback). It may start and kill tweens.
  Tween& OnComplete(std::function<void()> callback);
  // Runs on unscaled time: it plays on while a time scale of 0 freezes the game. Set in the frame
  // the tween is made.
  Tween& SetUnscaled(bool unscaled = true);
  bool unscaled() const { return unscaled_; }

  TweenHandle handle() const { return {slot_ + 1, generation_}; }
  // The object whose destruction kills the tween (and the sequence that holds it); null for a
  // sequence, which dies with any of its parts' targets.
  GameObject* target() const { return target_; }
  // One loop, in seconds.
  double duration() const { return duration_; }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  Ease ease() const { return ease_; }

 protected:
  Tween(GameObject* target, float seconds, Ease ease);

  // Takes the start values, when the tween first advances.
  virtual void Begin() {}
  // Shows the tween at an eased progress: 0 at the start values, 1 at the end values.
  virtual void Evaluate(float progress) = 0;
  // A sequence's parts, in order.
  virtual std::span<Tween* const> parts() const { return {}; }

 private:
  friend class TweenManager;
  friend class TweenSequence;

  // Seconds of all loops; a very large number for endless loops.
  double totalDuration() const;
  void BeginOnce();
  // Shows the tween at elapsed seconds into its loops, in [0, totalDuration()].
  void GoTo(double elapsed);
  float ProgressAt(long long loop, double fractionOfLoop) const;
  bool hasCallback() const { return static_cast<bool>(onComplete_); }

  double duration_;  // one loop; a sequence's grows as parts are appended
  GameObject* target_;
  Ref<GameObject> targetRef_;  // a tween never reaches into a target that is gone
  Ease ease_;
  LoopType loopType_ = LoopType::Restart;
  int loops_ = 1;
  std::function<void()> onComplete_;

  // ---- kept by the manager ----
  TweenSequence* sequence_ = nullptr;  // the sequence this tween is part of
  double startTime_ = 0;          // scene time of its start (unscaled time, once begun unscaled)
  double unscaledStartTime_ = 0;  // unscaled time of its start
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
  long long loop_ = 0;  // the loop shown last
  bool begun_ = false;
  bool unscaled_ = false;
  bool ended_ = false;  // completed or killed; freed at the end of the manager's update
};
