#pragma once
// Vectors, quaternions and matrices come from GLM; this header adds the conventions the game
// relies on: Euler angles in degrees, applied about Z, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

Quaternion QuaternionIdentity();
// Degrees; the result turns about Z first, then X, then Y (yaw outermost).
Quaternion QuaternionFromEuler(Vector3 degrees);
// Each angle in [0, 360).
Vector3 EulerFromQuaternion(const Quaternion& q);
Quaternion AngleAxis(float degrees, Vector3 axis);
// Shortest signed difference b - a in degrees, in (-180, 180].
float DeltaAngle(float a, float b);
// Maps an angle into [0, 360).
float Repeat360(float degrees);
