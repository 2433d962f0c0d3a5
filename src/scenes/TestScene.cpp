#include "scenes/TestScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/picking/BoxCollider.h"
#include "engine/picking/Camera.h"

// Counts the taps on its object's collider and plays a sound for each.
class TapCounter : public ComponentOf<TapCounter> {
 public:
  int taps = 0;
  void OnMouseUpAsButton() override {
    ++taps;
    if (auto* sound = gameObject()->GetComponent<AudioSource>()) sound->Play();
  }
  void Reflect(FieldVisitor& v) override { v("taps", taps); }
};

static GameObject* Crate(Scene& scene, const char* name, Vector3 position) {
  GameObject* crate = scene.CreateObject(name);
  crate->transform().SetLocalPosition(position);
  crate->AddComponent<BoxCollider>();
  crate->AddComponent<TapCounter>();
  crate->AddComponent<AudioSource>()->clip = "knock";
  return crate;
}

void BuildTestScene(Scene& scene) {
  GameObject* camera = scene.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->transform().SetLocalPosition({0, 1, -10});
  camera->AddComponent<Camera>();
  GameObject* shelf = scene.CreateObject("Shelf");
  shelf->CreateChild("Slot0");
  shelf->CreateChild("Slot1")->SetActive(false);
  Crate(scene, "Crate", {0, 1, 0});
  // Straight behind the first crate: a tap aimed at it lands on the front one.
  Crate(scene, "HiddenCrate", {0, 1, 5});
}
