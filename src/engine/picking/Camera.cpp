/*
 * Turns points between world space, camera space and screen pixels, and finds the scene's main
 * camera. The object's position and rotation give the view matrices, and HalfExtents gives the
 * size of the visible area. The projection, the picking ray and both point conversions take their
 * framing from the same values, so what is drawn and what is picked agree. Nothing is cached: each
 * call reads the current fields, transform and screen size.
 */
#include "engine/picking/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

static constexpr int kDefaultWidth = 1080;
static constexpr int kDefaultHeight = 1920;

void Camera::Reflect(FieldVisitor& v) {
  v("orthographic", orthographic);
  v("fieldOfView", fieldOfView);
  v("orthographicSize", orthographicSize);
  v("referenceAspect", referenceAspect);
  v("nearClipPlane", nearClipPlane);
  v("farClipPlane", farClipPlane);
  v("backgroundColor", backgroundColor);
}

int Camera::pixelWidth() const {
  const Scene* s = scene();
  return s ? s->engine().screenWidth() : kDefaultWidth;
}

int Camera::pixelHeight() const {
  const Scene* s = scene();
  return s ? s->engine().screenHeight() : kDefaultHeight;
}

float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4 Camera::cameraToWorldMatrix() const {
  const Transform& t = transform();
  // The rotation acts first and the translation second. The object's scale is left out, so
  // camera-space distances stay in world units.
  return glm::translate(Matrix4(1.0f), t.position()) * glm::mat4_cast(glm::normalize(t.rotation()));
}

Matrix4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // The conjugate is the inverse only for a unit quaternion, hence the normalize.
  const Quaternion inverse = glm::conjugate(glm::normalize(t.rotation()));
  return glm::mat4_cast(inverse) * glm::translate(Matrix4(1.0f), -t.position());
}

Matrix4 Camera::projectionMatrix() const {
  if (orthographic) {
    const Vector2 h = HalfExtents();
    return glm::orthoLH_NO(-h.x, h.x, -h.y, h.y, nearClipPlane, farClipPlane);
  }
  float fovY = glm::radians(fieldOfView);
  // At distance 1 the half height is the tangent of half the angle, so the arctangent doubled
  // gives back the widened angle.
  if (referenceAspect > 0 && aspect() < referenceAspect) fovY = 2 * std::atan(HalfExtents().y);
  return glm::perspectiveLH_NO(fovY, aspect(), nearClipPlane, farClipPlane);
}

Vector2 Camera::HalfExtents() const {
  float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
  const float a = aspect();
  // With orthographicSize 5, referenceAspect 0.5625 and a screen aspect of 0.45, the half height
  // grows to 6.25 and the half width stays 2.8125, as on the reference screen.
  if (referenceAspect > 0 && a < referenceAspect) halfHeight *= referenceAspect / a;
  return {halfHeight * a, halfHeight};
}

// Screen pixels to -1..1 across the screen.
static Vector2 ToNdc(Vector2 px, int width, int height) {
  // On a screen 1080 wide, x = 270 gives -0.5.
  return {px.x / static_cast<float>(width) * 2 - 1, px.y / static_cast<float>(height) * 2 - 1};
}
static Vector2 FromNdc(Vector2 ndc, int width, int height) {
  return {(ndc.x + 1) * 0.5f * static_cast<float>(width),
          (ndc.y + 1) * 0.5f * static_cast<float>(height)};
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
  const Vector2 ndc = ToNdc(screenPoint, pixelWidth(), pixelHeight());
  const Vector2 h = HalfExtents();
  const Transform& t = transform();
  const Quaternion rotation = glm::normalize(t.rotation());
  if (orthographic) {
    const Vector3 local{ndc.x * h.x, ndc.y * h.y, nearClipPlane};
    return Ray(t.position() + rotation * local, rotation * Vector3(0, 0, 1));
  }
  const Vector3 through{ndc.x * h.x, ndc.y * h.y, 1};  // camera space, at distance 1
  // Scaling to z = nearClipPlane puts the origin on the near plane, so hit distances count from
  // there and not from the eye. Ray normalizes the direction.
  return Ray(t.position() + rotation * (through * nearClipPlane), rotation * through);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 p = Vector3(worldToCameraMatrix() * Vector4(world, 1));
  const Vector2 h = HalfExtents();
  Vector2 ndc{p.x / h.x, p.y / h.y};
  if (!orthographic) {
    // On the eye plane the point has no pixel; keep the numbers finite.
    const float depth = std::abs(p.z) < 1e-7f ? std::copysign(1e-7f, p.z) : p.z;
    // The extents are for distance 1, so the view is depth times as wide here: x = 2 at depth 4
    // with h.x = 1 gives 0.5.
    ndc /= depth;
  }
  const Vector2 px = FromNdc(ndc, pixelWidth(), pixelHeight());
  // z is the unclamped depth, whose sign PickingSystem::ScreenPointOf tests.
  return {px.x, px.y, p.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector2 ndc = ToNdc({screen.x, screen.y}, pixelWidth(), pixelHeight());
  const Vector2 h = HalfExtents();
  // In perspective a z of 0 brings every pixel to the camera's own position.
  const float scale = orthographic ? 1.0f : screen.z;
  const Vector3 local{ndc.x * h.x * scale, ndc.y * h.y * scale, screen.z};
  return Vector3(cameraToWorldMatrix() * Vector4(local, 1));
}

Camera* Camera::main(const Scene& scene) {
  Camera* found = nullptr;
  scene.ForEachActive([&](GameObject& o) {
    if (!o.CompareTag("MainCamera")) return true;
    for (const auto& component : o.components()) {
      auto* c = dynamic_cast<Camera*>(component.get());
      if (c && c->enabled()) {
        found = c;
        return false;
      }
    }
    return true;
  });
  return found;
}
