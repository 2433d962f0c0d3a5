#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

RotateTween::RotateTween(GameObject* target, Vector3 endDegrees, float seconds, Space space)
    : Tween(target, seconds, kDefaultEase),
      transform_(target->transform()),
      to_(QuaternionFromEuler(endDegrees)),
      space_(space) {}

void RotateTween::Begin() {
  from_ = space_ == Space::World ? transform_.rotation() : transform_.localRotation();
  // q and -q are the same rotation; the one nearer the start is the short way round.
  cosAngle_ = glm::dot(from_, to_);
  if (cosAngle_ < 0.0f) {
    to_ = -to_;
    cosAngle_ = -cosAngle_;
  }
  cosAngle_ = std::min(cosAngle_, 1.0f);
  angle_ = std::acos(cosAngle_);
  sinAngle_ = std::sin(angle_);
  inverseSinAngle_ = sinAngle_ > 0.0f ? 1.0f / sinAngle_ : 0.0f;
}

void RotateTween::Evaluate(float progress) {
  Quaternion q;
  // The ends are set exactly, so a yoyo that comes home is back at its start rotation.
  if (progress <= 0.0f) {
    q = from_;
  } else if (progress >= 1.0f) {
    q = to_;
  } else if (sinAngle_ < 1e-3f) {  // ends this close: a straight blend is as good
    q = glm::normalize(from_ * (1.0f - progress) + to_ * progress);
  } else {
    // sin((1 - t) a) from sin(t a) and cos(t a), so a frame costs one sine and cosine.
    const float s = std::sin(progress * angle_);
    const float c = std::cos(progress * angle_);
    const float fromWeight = (sinAngle_ * c - cosAngle_ * s) * inverseSinAngle_;
    q = from_ * fromWeight + to_ * (s * inverseSinAngle_);
  }
  if (space_ == Space::Self) {
    transform_.SetLocalRotation(q);
  } else if (const Transform* parent = transform_.parent()) {
    // World rotations are unit quaternions: the conjugate is the inverse.
    transform_.SetLocalRotation(glm::conjugate(parent->rotation()) * q);
  } else {
    transform_.SetLocalRotation(q);
  }
}

ScaleYTween::ScaleYTween(GameObject* target, float endY, float seconds)
    : Tween(target, seconds, kDefaultEase), transform_(target->transform()), to_(endY) {}

void ScaleYTween::Begin() {
  from_ = transform_.localScale().y;
}

void ScaleYTween::Evaluate(float progress) {
  Vector3 s = transform_.localScale();
  s.y = progress >= 1.0f ? to_ : from_ + (to_ - from_) * progress;
  transform_.SetLocalScale(s);
}

LocalVectorTween::LocalVectorTween(GameObject* target, Property property, Vector3 end,
                                   float seconds)
    : Tween(target, seconds, kDefaultEase),
      transform_(target->transform()),
      property_(property),
      to_(end) {}

Vector3 LocalVectorTween::Read() const {
  return property_ == Property::Position ? transform_.localPosition() : transform_.localScale();
}

void LocalVectorTween::Begin() {
  from_ = Read();
}

void LocalVectorTween::Evaluate(float progress) {
  const Vector3 v = progress >= 1.0f ? to_ : from_ + (to_ - from_) * progress;
  if (property_ == Property::Position) {
    transform_.SetLocalPosition(v);
  } else {
    transform_.SetLocalScale(v);
  }
}
