#pragma once
#include "engine/core/Component.h"
#include "engine/core/Layers.h"

class Camera;
class ParticleSystem;
class SaveData;

// Turns its object under a dragging finger: on the inspection platform and in the shop's 3D view.
// Switched off in the product models.
class RotationInventory : public ComponentOf<RotationInventory> {
 public:
  static constexpr float kRayLength = 1000;

  int targetLayer = LayerMask::kEverything;  // layers a press must hit to start a drag
  float rotationRate = 3;                    // degrees per pixel
  bool xRotation = false;                    // horizontal drags turn about the vertical axis
  bool yRotation = false;                    // vertical drags turn about the horizontal axis
  bool invertX = false;
  bool invertY = false;
  bool touchAnywhere = false;  // a press anywhere starts a drag
  Ref<ParticleSystem> smokeParticle;
  float m_previousX = 0;
  float m_previousY = 0;
  Ref<Camera> m_camera;
  bool m_rotating = false;
  bool isShop = false;  // the shop's 3D view copy: no smoke, no sound
  Ref<SaveData> data;

  void Reflect(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  // Step 1 of a frame: false when an idle drag has nothing under the pointer to start on, or
  // the UI covers the pointer.
  bool PressCanStart();
  void BeginDrag(float x, float y);
  void Turn(float x, float y);
  void EndDrag();
};
