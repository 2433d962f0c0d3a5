#pragma once
#include <span>
#include <vector>

#include "engine/tween/Tween.h"

// Tweens and pauses (AppendInterval) played one after another. A sequence is itself a tween: it
// loops (Yoyo plays its parts backwards), eases its whole timeline (linear unless told otherwise)
// and calls back when done. A part takes its start values when the sequence first reaches it and
// keeps them for later loops, so Restart shows the first loop again.
class TweenSequence final : public Tween {
 public:
  // Moves a tween made this frame into the sequence; it no longer plays on its own.
  TweenSequence& Append(Tween& tween);
  TweenSequence& AppendInterval(float seconds);

  TweenSequence& SetEase(Ease ease) {
    Tween::SetEase(ease);
    return *this;
  }
  TweenSequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
    Tween::SetLoops(loops, type);
    return *this;
  }
  TweenSequence& OnComplete(std::function<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
  }

 private:
  friend class TweenManager;
  TweenSequence() : Tween(nullptr, 0.0f, Ease::Linear) {}

  struct Step {
    double pauseBefore;
    double start;  // seconds into one loop of the sequence, laid out by Begin
    double length;
  };
  void Begin() override;
  void Evaluate(float progress) override;
  std::span<Tween* const> parts() const override { return parts_; }

  std::vector<Tween*> parts_;
  std::vector<Step> steps_;  // one per part
  double pauseAfter_ = 0;    // pauses appended after the last part
  double position_ = 0;      // seconds into one loop, shown last
};
