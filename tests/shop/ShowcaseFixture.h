#pragma once
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/picking/BoxCollider.h"
#include "engine/picking/Camera.h"
#include "engine/platform/Folders.h"
#include "engine/platform/MemoryPrefs.h"
#include "shop/RotationInventory.h"
#include "shop/SelectItemOnMain.h"
#include "state/SaveData.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

// A camera looking along +Z from the origin, a save store (first start, from startingRecord),
// and helpers to build products like the shipped models and to drive the pointer.
class ShowcaseFixture : public EngineFixture {
 protected:
  ShowcaseFixture() {
    folders.persistentDataPath = data.path();
    platform.prefs = &prefs;
    platform.folders = &folders;
  }

  void World(Scene& s) {
    GameObject* camera = s.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>();
    s.CreateObject("Store")->AddComponent<SaveData>()->startingRecord = startingRecord;
  }

  // A product: RotationInventory switched off (a horizontal-drag turner with smoke), a sound, a
  // tap target with a collider as its first child and a smoke effect as its second.
  static GameObject* Product(Scene& s, GameObject* parent, std::string name, Vector3 position) {
    GameObject* product = s.CreateObject(std::move(name), parent);
    product->transform().SetLocalPosition(position);
    auto* rotation = product->AddComponent<RotationInventory>();
    rotation->xRotation = true;
    rotation->SetEnabled(false);
    auto* puff = product->AddComponent<AudioSource>();
    puff->clip = "puff";
    puff->playOnAwake = false;
    GameObject* select = product->CreateChild("Select");
    select->AddComponent<SelectItemOnMain>()->rotateGameObject = 90;
    select->AddComponent<BoxCollider>();
    auto* smoke = product->CreateChild("Smoke")->AddComponent<ParticleSystem>();
    smoke->playOnAwake = false;
    rotation->smokeParticle = smoke;
    return product;
  }

  // The platform tagged for the products, with its own fixed child: the stand whose top the
  // inspected copy stands on.
  static constexpr Vector3 kStandTop{0, 7.8f, -27};
  static GameObject* InspectionPlatform(Scene& s, Vector3 position) {
    GameObject* platform = s.CreateObject("Platform");
    platform->tag = SelectItemOnMain::kPlatformTag;
    platform->transform().SetLocalPosition(position);
    platform->CreateChild("Stand")->transform().SetLocalPosition(kStandTop);
    return platform;
  }

  Vector2 PointOf(const GameObject& o) const {
    std::optional<Vector2> p = engine->scene()->ScreenPointOf(o);
    EXPECT_TRUE(p) << o.name << " is not on screen";
    return p.value_or(Vector2{0, 0});
  }
  // A player's tap: press in one frame, release in the next.
  void Tap(const GameObject& o) {
    Press(PointOf(o));
    Release(PointOf(o));
  }
  void Press(Vector2 p) {
    engine->input().Press(p);
    Frames(1);
  }
  void Move(Vector2 p) {
    engine->input().Move(p);
    Frames(1);
  }
  void Release(Vector2 p) {
    engine->input().Release(p);
    Frames(1);
  }

  static std::vector<std::string> ChildNames(const GameObject& o) {
    std::vector<std::string> names;
    for (int i = 0; i < o.transform().childCount(); ++i) {
      names.push_back(o.transform().GetChild(i)->gameObject()->name);
    }
    return names;
  }

  SaveGame startingRecord;
  TempDir data;
  Folders folders;
  MemoryPrefs prefs;
};
