/*
 * Drives two independent tween loops from Start: the blink, which restarts itself, and a chain of
 * gestures that runs idle, head, cash, head rotation, hand rotation and back to idle. Turns
 * strings the moves of one part into a sequence, and Then hooks the next stage to that sequence's
 * completion. Where a stage moves two parts, just one of them leads on, so a single chain stays
 * alive.
 */
#include "sellers/CharacterAnimation.h"

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"

static constexpr float kEyeClosed = 0.1f;
static constexpr float kEyeOpen = 1.5f;  // absolute: whatever the eye's scale was before
static constexpr float kBlinkHalf = 0.2f;
static constexpr float kBetweenBlinks = 4;

void CharacterAnimation::Reflect(FieldVisitor& v) {
  v("body", body);
  v("leftHand", leftHand);
  v("rightHand", rightHand);
  v("head", head);
  v("leftEye", leftEye);
  v("rightEye", rightEye);
}

void CharacterAnimation::Start() {
  EyeAnimation();
  IdleAnimation();
}

void CharacterAnimation::Then(TweenSequence& sequence, void (CharacterAnimation::*stage)()) {
  // Completion comes seconds later, when the component may be gone, so the callback holds a Ref
  // and tests it instead of keeping a bare this.
  sequence.OnComplete([self = Ref<CharacterAnimation>(this), stage] {
    if (self) (self.get()->*stage)();
  });
}

TweenSequence& CharacterAnimation::Turns(const Ref<GameObject>& part,
                                         std::initializer_list<Turn> turns) {
  // The turns are appended, so each starts when the one before has ended. Targets are absolute
  // orientations, not steps: a closing {0, 0, 0} brings the part back upright wherever it was. The
  // sequence is returned so that the caller can attach a completion.
  GameObject& target = Required(part, "a part of the seller figure");
  TweenManager& tweens = scene()->System<TweenManager>();
  TweenSequence& sequence = tweens.Sequence();
  for (const Turn& turn : turns) {
    sequence.Append(tweens.Rotate(&target, turn.to, turn.seconds));
    // A zero pause adds no interval; {{0, 10, 0}, 1.5f, 4} turns for 1.5 s and then holds for 4 s.
    if (turn.pauseAfter > 0) sequence.AppendInterval(turn.pauseAfter);
  }
  return sequence;
}

void CharacterAnimation::EyeAnimation() {
  TweenManager& tweens = scene()->System<TweenManager>();
  GameObject& left = Required(leftEye, "the left eye of the seller figure");
  GameObject& right = Required(rightEye, "the right eye of the seller figure");
  // The left eye blinks in its own sequence beside the right one. It carries no completion: if
  // both eyes restarted the method, the number of blinks running would double every round.
  tweens.Sequence()
      .Append(tweens.ScaleY(&left, kEyeClosed, kBlinkHalf))
      .Append(tweens.ScaleY(&left, kEyeOpen, kBlinkHalf));
  TweenSequence& blink = tweens.Sequence()
                             .Append(tweens.ScaleY(&right, kEyeClosed, kBlinkHalf))
                             .Append(tweens.ScaleY(&right, kEyeOpen, kBlinkHalf))
                             .AppendInterval(kBetweenBlinks);
  Then(blink, &CharacterAnimation::EyeAnimation);
}

// Both hands sway out and back five times (20 s); the right hand's tween leads on.
void CharacterAnimation::IdleAnimation() {
  TweenManager& tweens = scene()->System<TweenManager>();
  GameObject& left = Required(leftHand, "the left hand of the seller figure");
  GameObject& right = Required(rightHand, "the right hand of the seller figure");
  // An even number of yoyo loops ends where the hand began; an odd number would leave it tilted at
  // 10 degrees.
  tweens.Rotate(&left, {0, 0, -10}, 2).SetLoops(10, LoopType::Yoyo);
  // Then takes only a sequence, so this single tween spells out the same guarded call.
  tweens.Rotate(&right, {0, 0, 10}, 2)
      .SetLoops(10, LoopType::Yoyo)
      .OnComplete([self = Ref<CharacterAnimation>(this)] {
        if (self) self->HeadAnimation();
      });
}

void CharacterAnimation::HeadAnimation() {
  // The middle turn sweeps 30 degrees, from 15 to -15, so it gets 4 s where the outer turns of 15
  // degrees get 2 s.
  Then(Turns(head, {{{0, 15, 0}, 2}, {{0, -15, 0}, 4}, {{0, 0, 0}, 2}}),
       &CharacterAnimation::CashAnimation);
}

// The left hand counts out cash (7 s) while the head looks at it (8.5 s); the head leads on.
void CharacterAnimation::CashAnimation() {
  // Nothing waits for this sequence, so keep it shorter than the head's if the hand is to be back
  // before the next stage.
  Turns(leftHand, {{{77, 9, 3}, 1.5f},
                   {{77, 14, 3}, 1},
                   {{77, 9, 3}, 1},
                   {{77, 14, 3}, 1},
                   {{77, 9, 3}, 1},
                   {{0, 0, 0}, 1.5f}});
  Then(Turns(head, {{{0, 10, 0}, 1.5f, 4}, {{0, 0, 0}, 1.5f, 1.5f}}),
       &CharacterAnimation::RotationHeadAnimatiom);
}

void CharacterAnimation::RotationHeadAnimatiom() {
  // Looks down and to both sides, then up and to both sides, and rests: 10 s of turns and a 1.5 s
  // pause.
  Then(Turns(head, {{{25, 0, 0}, 1},
                    {{25, 20, 0}, 1},
                    {{25, -20, 0}, 2},
                    {{-25, 0, 0}, 2},
                    {{-25, -19, 0}, 1},
                    {{-25, 19, 0}, 2},
                    {{0, 0, 0}, 1, 1.5f}}),
       &CharacterAnimation::RotationHandAnimation);
}

void CharacterAnimation::RotationHandAnimation() {
  // Raises the hand, waves it between 165 and 135 degrees and lowers it in 5.5 s. Completion
  // returns to the idle stage, closing a round of about 53.5 s (20 + 8 + 8.5 + 11.5 + 5.5).
  Then(Turns(rightHand, {{{0, 0, 150}, 1.5f},
                         {{0, 0, 165}, 0.5f},
                         {{0, 0, 135}, 0.5f},
                         {{0, 0, 165}, 0.5f},
                         {{0, 0, 135}, 0.5f},
                         {{0, 0, 165}, 0.5f},
                         {{0, 0, 0}, 1.5f}}),
       &CharacterAnimation::IdleAnimation);
}
