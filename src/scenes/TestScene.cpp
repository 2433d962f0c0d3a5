#include "scenes/TestScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/picking/BoxCollider.h"
#include "engine/picking/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneBuilding.h"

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

// A button whose label counts its clicks.
static GameObject* CountingButton(GameObject* parent, const char* name, Vector2 position) {
  GameObject* button = UiImage(parent, name, "button", position, {400, 160})->gameObject();
  Text* text = UiText(button, "Label", "0", {0, 0}, {400, 160});
  button->AddComponent<Button>()->onClick.AddPersistentListener(
      [text] { text->text = std::to_string(std::stoi(text->text) + 1); });
  return button;
}

static void BuildCanvas(Scene& scene) {
  GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  CountingButton(canvas, "PlayButton", {0, -700});
  // A panel drawn over the second button: taps on it stop at the panel.
  CountingButton(canvas, "CoveredButton", {0, 700});
  UiImage(canvas, "Panel", "panel", {0, 700}, {600, 300});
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
  BuildCanvas(scene);
}
