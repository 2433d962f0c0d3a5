#include "engine/tween/Tween.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/tween/TweenSequence.h"

// Tweens and sequences end on sums of frame lengths; this much short of the end still counts.
static constexpr double kEndSlack = 1e-9;
static constexpr double kEndless = 1e300;

Tween::Tween(GameObject* target, float seconds, Ease ease)
    : duration_(std::max(0.0f, seconds)), target_(target), targetRef_(target), ease_(ease) {}

Tween& Tween::SetUnscaled(bool unscaled) {
  assert(!begun_ && !sequence_ &&
         "the clock is chosen before the tween first advances, on the whole sequence");
  unscaled_ = unscaled;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  assert(!begun_ && "loops are set before the tween first advances");
  assert(!(loops < 0 && sequence_) && "a part of a sequence cannot loop without end");
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  assert(!sequence_ && "a part of a sequence calls no completion callback");
  onComplete_ = std::move(callback);
  return *this;
}

double Tween::totalDuration() const {
  // A zero-length tween has nothing to repeat: it ends at once, even when set to loop forever.
  if (duration_ <= 0) return 0;
  return loops_ < 0 ? kEndless : duration_ * loops_;
}

void Tween::BeginOnce() {
  if (begun_) return;
  begun_ = true;
  Begin();
}

float Tween::ProgressAt(long long loop, double fractionOfLoop) const {
  const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  const double f = backwards ? 1.0 - fractionOfLoop : fractionOfLoop;
  return ApplyEase(ease_, static_cast<float>(f));
}

void Tween::GoTo(double elapsed) {
  BeginOnce();
  const double total = totalDuration();
  if (total <= 0) {
    Evaluate(1.0f);
    return;
  }
  long long loop;
  double fraction;
  if (loops_ >= 0 && elapsed >= total - kEndSlack) {
    loop = loops_ - 1;
    fraction = 1.0;
  } else {
    const double at = std::max(0.0, elapsed);
    loop = static_cast<long long>(std::floor(at / duration_));
    fraction = std::clamp(at / duration_ - static_cast<double>(loop), 0.0, 1.0);
  }
  if (loop != loop_) {
    // Pass through the loop boundary on the way, so a sequence shows its parts in order: each
    // part reaches its end (or start) and takes its start values in turn.
    if (loop > loop_) {
      Evaluate(ProgressAt(loop_, 1.0));
      Evaluate(ProgressAt(loop, 0.0));
    } else {
      Evaluate(ProgressAt(loop_, 0.0));
      Evaluate(ProgressAt(loop, 1.0));
    }
    loop_ = loop;
  }
  Evaluate(ProgressAt(loop, fraction));
}
