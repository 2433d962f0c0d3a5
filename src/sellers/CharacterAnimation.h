#pragma once
#include <initializer_list>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class GameObject;
class TweenSequence;

// On a seller figure: from its start the eyes blink every 4.4 s and the body runs an endless
// chain of gestures, each stage starting the next when it completes. Everything runs on tweens
// of the figure's parts, so destroying the figure stops it all without starting another stage.
class CharacterAnimation : public ComponentOf<CharacterAnimation> {
 public:
  Ref<GameObject> body;  // not animated
  Ref<GameObject> leftHand;
  Ref<GameObject> rightHand;
  Ref<GameObject> head;
  Ref<GameObject> leftEye;
  Ref<GameObject> rightEye;

  void Reflect(FieldVisitor& v) override;
  void Start() override;

  void EyeAnimation();
  void IdleAnimation();
  void HeadAnimation();
  void CashAnimation();
  void RotationHeadAnimatiom();
  void RotationHandAnimation();

  // One turn of a part to a world orientation (Euler degrees), then a pause.
  struct Turn {
    Vector3 to;
    float seconds;
    float pauseAfter = 0;
  };

 private:
  TweenSequence& Turns(const Ref<GameObject>& part, std::initializer_list<Turn> turns);
  // Runs stage on this component, unless it is gone by then.
  void Then(TweenSequence& sequence, void (CharacterAnimation::*stage)());
};
