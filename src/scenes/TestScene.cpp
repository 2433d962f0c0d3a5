#include "scenes/TestScene.h"

#include "engine/core/Scene.h"

void BuildTestScene(Scene& scene) {
  GameObject* camera = scene.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->transform().SetLocalPosition({0, 1, -10});
  GameObject* shelf = scene.CreateObject("Shelf");
  shelf->CreateChild("Slot0");
  shelf->CreateChild("Slot1")->SetActive(false);
}
