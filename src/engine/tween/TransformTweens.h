#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

// Tweens of a target's Transform. Each takes its start from the transform when it first advances.

// To a rotation given as Euler angles in degrees, of the world rotation or the local one. It
// takes the shortest way (a spherical interpolation), so it never turns more than 180 degrees.
class RotateTween final : public Tween {
 public:
  RotateTween(GameObject* target, Vector3 endDegrees, float seconds, Space space);

 private:
  void Begin() override;
  void Evaluate(float progress) override;

  Transform& transform_;
  Quaternion from_{1, 0, 0, 0};
  Quaternion to_;
  Space space_;
  // The spherical interpolation, set up once: the angle between the ends and its sine and cosine.
  float angle_ = 0;
  float sinAngle_ = 0;
  float inverseSinAngle_ = 0;
  float cosAngle_ = 1;
};

// To a local Y scale; X and Z stay as they are.
class ScaleYTween final : public Tween {
 public:
  ScaleYTween(GameObject* target, float endY, float seconds);

 private:
  void Begin() override;
  void Evaluate(float progress) override;

  Transform& transform_;
  float from_ = 0;
  float to_;
};

// To a local position or a local scale.
class LocalVectorTween final : public Tween {
 public:
  enum class Property { Position, Scale };
  LocalVectorTween(GameObject* target, Property property, Vector3 end, float seconds);

 private:
  void Begin() override;
  void Evaluate(float progress) override;
  Vector3 Read() const;

  Transform& transform_;
  Property property_;
  Vector3 from_{0, 0, 0};
  Vector3 to_;
};
