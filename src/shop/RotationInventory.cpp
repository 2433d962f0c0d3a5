#include "shop/RotationInventory.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/picking/Camera.h"
#include "state/SaveData.h"

void RotationInventory::Reflect(FieldVisitor& v) {
  v("targetLayer", targetLayer);
  v("rotationRate", rotationRate);
  v("xRotation", xRotation);
  v("yRotation", yRotation);
  v("invertX", invertX);
  v("invertY", invertY);
  v("touchAnywhere", touchAnywhere);
  v("smokeParticle", smokeParticle);
  v("m_previousX", m_previousX);
  v("m_previousY", m_previousY);
  v("m_camera", m_camera);
  v("m_rotating", m_rotating);
  v("isShop", isShop);
  v("data", data);
}
