#include "scenes/RoomProps.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "scenes/RoomBuilding.h"

static constexpr Color kBrass{0.78f, 0.58f, 0.3f, 1};
static constexpr Color kLampGlow{1.0f, 0.78f, 0.5f, 1};
// The lamp's light on the counter: warm, faint and see-through, brightest where it is lit.
static constexpr Color kPool{1.0f, 0.72f, 0.42f, 0.2f};

static constexpr float kOnCounter = kCounterTop + 0.03f;

static GameObject* Prop(GameObject* parent, std::string name, const char* mesh, Color color,
                        Vector3 at, Vector3 scale) {
  GameObject* o = parent->CreateChild(std::move(name));
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalScale(scale);
  auto* look = o->AddComponent<MeshRenderer>();
  look->mesh = mesh;
  look->material.name = o->name;
  look->material.color = color;
  return o;
}

static void Glowing(GameObject* o, float strength) {
  Material& m = o->GetComponent<MeshRenderer>()->material;
  m.SetColor("_EmissionColor", {strength, strength, strength, 1});
  m.EnableKeyword("_EMISSION");
}

// A warm lamp on the back wall at each side of the sign, above the shelves' stock.
static void BuildSconce(GameObject* room, const char* name, float x, float wallZ) {
  GameObject* lamp = room->CreateChild(name);
  lamp->transform().SetLocalPosition({x, kSignHeight, wallZ - 0.08f});
  Prop(lamp, "Plate", "box", kBrass, {0, -0.02f, 0.05f}, {0.08f, 0.2f, 0.03f});
  Prop(lamp, "Arm", "box", kBrass, {0, -0.06f, -0.02f}, {0.03f, 0.03f, 0.12f});
  // The shade opens downwards, its light on the wall below.
  GameObject* shade =
      Prop(lamp, "Shade", "cone", kLampGlow, {0, 0.0f, -0.08f}, {0.2f, 0.16f, 0.2f});
  shade->transform().SetLocalEulerAngles({180, 0, 0});
  Glowing(shade, 0.45f);
  Glowing(Prop(lamp, "Bulb", "sphere", kLampGlow, {0, -0.09f, -0.08f}, {0.07f, 0.07f, 0.07f}),
          0.8f);
}

void BuildRoomProps(GameObject* room, float backWallZ) {
  BuildSconce(room, "LampLeft", -1.1f, backWallZ);
  BuildSconce(room, "LampRight", 1.1f, backWallZ);
  // The pool of the lamp over the counter, between the settings cog and the register, in front
  // of the seller.
  Glowing(Prop(room, "LampPool", "sphere", kPool, {0.2f, kOnCounter + 0.002f, kCounterZ - 0.1f},
               {1.1f, 0.004f, 0.6f}),
          0.6f);
}
