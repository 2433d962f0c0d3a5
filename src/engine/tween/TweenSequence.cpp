/*
 * Plays tweens and pauses end to end on one timeline. Append and AppendInterval collect them,
 * Begin fixes where each part starts, and Evaluate turns progress into seconds and passes the move
 * on to the parts it touches. Appending must come before the first advance.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>
#include <cassert>

TweenSequence& TweenSequence::Append(Tween& tween) {
  assert(!begun_ && "parts are appended before the sequence first advances");
  assert(!tween.begun_ && !tween.ended_ && !tween.sequence_ && "a tween joins one sequence, fresh");
  assert(!tween.hasCallback() && "a part of a sequence calls no completion callback");
  assert(tween.loops_ >= 0 && "a part of a sequence cannot loop without end");
  for (const Tween* s = this; s; s = s->sequence_) {
    assert(s != &tween && "a sequence cannot contain itself");
    if (s == &tween) return *this;
  }
  // Where asserts are compiled out, a refused tween stays outside the sequence and this one is
  // unchanged.
  if (tween.begun_ || tween.ended_ || tween.sequence_) return *this;
  tween.sequence_ = this;
  parts_.push_back(&tween);
  // The pause gathered so far goes in front of this part, so pauseAfter_ holds only what trails
  // the last one.
  steps_.push_back({pauseAfter_, 0, 0});
  pauseAfter_ = 0;
  duration_ += tween.totalDuration();
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  assert(!begun_ && "pauses are appended before the sequence first advances");
  pauseAfter_ += std::max(0.0f, seconds);
  duration_ += std::max(0.0f, seconds);
  return *this;
}

void TweenSequence::Begin() {
  // Parts may have been given loops after they were appended: lay the timeline out now.
  double at = 0;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    Step& s = steps_[i];
    at += s.pauseBefore;
    s.start = at;
    s.length = parts_[i]->totalDuration();
    at += s.length;
  }
  duration_ = at + pauseAfter_;
}

void TweenSequence::Evaluate(float progress) {
  const double to = std::clamp(static_cast<double>(progress), 0.0, 1.0) * duration_;
  const double from = position_;
  position_ = to;
  // Every part the move passes over is shown at its far end, in the order of the move.
  if (to >= from) {
    // With parts at 0 to 1 and 1.5 to 3.5, moving from 0.8 to 2 sends the first to 1 and the
    // second to 0.5.
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      const Step& s = steps_[i];
      if (s.start > to) break;
      if (s.start + s.length < from) continue;
      parts_[i]->GoTo(std::clamp(to - s.start, 0.0, s.length));
    }
  } else {
    // Later parts rewind first, so an earlier part driving the same property writes last.
    for (std::size_t i = parts_.size(); i-- > 0;) {
      const Step& s = steps_[i];
      if (s.start + s.length < to) break;
      if (s.start > from) continue;
      parts_[i]->GoTo(std::clamp(to - s.start, 0.0, s.length));
    }
  }
}
