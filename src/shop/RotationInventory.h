#pragma once
#include "engine/core/Component.h"

class Camera;
class ParticleSystem;
class SaveData;

// Turns its object under a dragging finger: on the inspection platform and in the shop's 3D view.
// Switched off in the product models.
class RotationInventory : public ComponentOf<RotationInventory> {
 public:
  int targetLayer = ~0;               // layers a press must hit to start a drag
  float rotationRate = 3;             // degrees per pixel
  bool xRotation = false;
  bool yRotation = false;
  bool invertX = false;
  bool invertY = false;
  bool touchAnywhere = false;
  ParticleSystem* smokeParticle = nullptr;
  float m_previousX = 0;
  float m_previousY = 0;
  Camera* m_camera = nullptr;
  bool m_rotating = false;
  bool isShop = false;                // the shop's 3D view copy: no smoke, no sound
  SaveData* data = nullptr;

  void Reflect(FieldVisitor& v) override;
};
