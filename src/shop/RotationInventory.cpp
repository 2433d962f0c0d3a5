#include "shop/RotationInventory.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/picking/Camera.h"
#include "engine/picking/Physics.h"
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

void RotationInventory::Awake() {
  data = scene()->FindObjectOfType<SaveData>();
  m_camera = Camera::main(*scene());
  if (smokeParticle) smokeParticle->Stop();
}

void RotationInventory::Update() {
  if (!PressCanStart()) return;
  const Input& input = scene()->engine().input();
  const Vector2 pointer = input.pointerPosition();
  // A press, a hold and a release in one frame run all three steps, in this order. Only a drag
  // that began with a press turns the object: a finger pressed elsewhere and slid onto it would
  // jump it by the distance from where the last drag ended.
  if (input.pointerDown()) BeginDrag(pointer.x, pointer.y);
  if (input.pointerHeld() && m_rotating) Turn(pointer.x, pointer.y);
  if (input.pointerUp()) EndDrag();
}

bool RotationInventory::PressCanStart() {
  if (m_rotating) return true;
  // A press on the UI is the UI's, whatever stands behind it; but the shop's copy stands in the
  // UI, on the view's backdrop, so a press there is the copy's.
  if (!isShop && scene()->PointerBlockedAt(scene()->engine().input().pointerPosition())) {
    return false;
  }
  if (touchAnywhere) return true;
  const Ray ray = Required(m_camera, "main camera to cast the press from")
                      .ScreenPointToRay(scene()->engine().input().pointerPosition());
  if (!Physics::Raycast(*scene(), ray, kRayLength, targetLayer)) return false;
  if (smokeParticle) smokeParticle->Stop();
  return true;
}

void RotationInventory::BeginDrag(float x, float y) {
  m_rotating = true;
  m_previousX = x;
  m_previousY = y;
  if (!smokeParticle || isShop) return;
  smokeParticle->Play();
  const SaveData& store = Required(data, "save store to read the sound switch from");
  AudioSource* sound = gameObject()->GetComponent<AudioSource>();
  if (store.saveGames.sound && sound) sound->Play();
}

void RotationInventory::Turn(float x, float y) {
  const float dx = (x - m_previousX) * rotationRate;
  const float dy = (y - m_previousY) * rotationRate;
  const float aboutX = yRotation ? (invertY ? dy : -dy) : 0.0f;
  const float aboutY = xRotation ? (invertX ? dx : -dx) : 0.0f;
  transform().Rotate({aboutX, aboutY, 0}, Space::World);
  m_previousX = x;
  m_previousY = y;
}

void RotationInventory::EndDrag() {
  m_rotating = false;
  if (smokeParticle) smokeParticle->Stop();
  // Whatever the sound switch: a sound that was started must not outlive the drag.
  if (AudioSource* sound = gameObject()->GetComponent<AudioSource>()) sound->Stop();
}
