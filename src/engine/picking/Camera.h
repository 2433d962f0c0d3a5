#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/picking/Ray.h"

// A view of the scene from the object's position, looking along its own +Z with its +Y up.
// Camera space is the object's frame without scale (+X right, +Y up, +Z forward); screen points
// are pixels of the engine's screen with the origin at the bottom-left and y up.
class Camera : public ComponentOf<Camera> {
 public:
  bool orthographic = false;
  // Perspective: the vertical view angle in degrees.
  float fieldOfView = 60;
  // Orthographic: half the view's height in world units.
  float orthographicSize = 5;
  // Width over height of the screen the view is framed for (0: none). On a narrower screen the
  // view keeps that frame's width and shows more above and below, instead of cutting the sides.
  float referenceAspect = 0;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // What the view shows where nothing is drawn (the night background by default).
  Color backgroundColor{0.106f, 0.071f, 0.149f, 1};

  void Reflect(FieldVisitor& v) override;

  // The engine's screen in pixels (the default portrait size when the camera is in no scene).
  int pixelWidth() const;
  int pixelHeight() const;
  // Width over height of the screen.
  float aspect() const;

  // World to camera space (rotation and position only), and camera to world.
  Matrix4 worldToCameraMatrix() const;
  Matrix4 cameraToWorldMatrix() const;
  // Camera space to clip space, left-handed (+Z forward) with OpenGL's depth range: after the
  // divide by w, x, y and z run from -1 to 1, z = -1 on the near plane and 1 on the far plane.
  Matrix4 projectionMatrix() const;

  // The ray from the near plane through a screen point: for perspective it starts where the line
  // from the eye through the point crosses the near plane; for orthographic it runs along +Z.
  Ray ScreenPointToRay(Vector2 screenPoint) const;
  // x, y: the pixel a world point is seen at; z: its distance in front of the camera along the
  // camera's forward axis (negative behind it, where x and y are mirrored for perspective).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The inverse: the world point seen at pixel (x, y) at distance z along the forward axis.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  // The first enabled camera, in scene order, on an active object tagged "MainCamera"; null when
  // there is none. Walks the scene on every call (PickingSystem keeps its answer).
  static Camera* main(const Scene& scene);

 private:
  // Half the view's width and height at distance 1 (perspective) or in world units (orthographic).
  Vector2 HalfExtents() const;
};
