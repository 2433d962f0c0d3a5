#include "scenes/RoomBuilding.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"

// The room's colours (sRGB): walls, floor wood, counter and shelves, their edges, accents.
static constexpr Color kWall{0.290f, 0.208f, 0.400f, 1};
static constexpr Color kFloor{0.541f, 0.353f, 0.231f, 1};
static constexpr Color kCounter{0.122f, 0.435f, 0.471f, 1};
static constexpr Color kEdge{0.180f, 0.549f, 0.584f, 1};
static constexpr Color kAccent1{0.357f, 0.906f, 0.769f, 1};
static constexpr Color kAccent2{1.0f, 0.373f, 0.635f, 1};

static constexpr float kFloorHeight = -0.6f;
static constexpr float kBackWallZ = 0.55f;
// The counter runs across the lower third, in front of the shelves and clear of their view.
static constexpr float kCounterZ = -2.5f;
static constexpr float kCounterTop = 0.35f;

static Color Dim(Color c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

static GameObject* Piece(GameObject* parent, std::string name, const char* mesh, Color color,
                         Vector3 position, Vector3 scale) {
  GameObject* o = parent->CreateChild(std::move(name));
  o->transform().SetLocalPosition(position);
  o->transform().SetLocalScale(scale);
  auto* renderer = o->AddComponent<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->material.name = o->name;
  renderer->material.color = color;
  return o;
}

static void Glow(GameObject* o) {
  o->GetComponent<MeshRenderer>()->material.EnableKeyword("_EMISSION");
}

static void BuildBoard(GameObject* room, const char* name, float height) {
  Piece(room, name, "box", kCounter, {0, height - 0.04f, 0.1f}, {3.7f, 0.08f, 0.7f});
  Piece(room, std::string(name) + "Edge", "box", kEdge, {0, height - 0.04f, -0.26f},
        {3.72f, 0.1f, 0.04f});
}

// A placeholder of a menu object: its body in the room's colours and a part that will glow in the
// first accent when the object is lit.
static GameObject* MenuPlaceholder(GameObject* room, const char* name, const char* body, Vector3 at,
                                   Vector3 bodyScale, const char* part, Vector3 partAt,
                                   Vector3 partScale) {
  GameObject* o = room->CreateChild(name);
  o->transform().SetLocalPosition(at);
  Piece(o, "Body", body, kEdge, {0, bodyScale.y / 2, 0}, bodyScale);
  Piece(o, "Glow", part, Dim(kAccent1, 0.5f), partAt, partScale);
  return o;
}

GameObject* BuildRoom(Scene& scene) {
  GameObject* room = scene.CreateObject("Room");
  Piece(room, "Floor", "plane", kFloor, {0, kFloorHeight, -3}, {9, 1, 9});
  Piece(room, "BackWall", "box", kWall, {0, 2.4f, kBackWallZ + 0.1f}, {9, 7, 0.2f});
  Glow(Piece(room, "Sign", "box", kAccent2, {0, kVapeShelfHeight + 1.0f, kBackWallZ - 0.02f},
             {1.6f, 0.06f, 0.04f}));
  BuildBoard(room, "LiquidBoard", kLiquidShelfHeight);
  BuildBoard(room, "VapeBoard", kVapeShelfHeight);

  const float counterHeight = kCounterTop - kFloorHeight;
  Piece(room, "Counter", "box", kCounter, {0, kFloorHeight + counterHeight / 2, kCounterZ},
        {3.6f, counterHeight, 0.8f});
  Piece(room, "CounterTop", "box", kEdge, {0, kCounterTop, kCounterZ}, {3.7f, 0.06f, 0.9f});

  MenuPlaceholder(room, "ShopMenu", "box", {0.95f, kCounterTop + 0.03f, kCounterZ},
                  {0.5f, 0.35f, 0.4f}, "box", {0, 0.38f, -0.1f}, {0.36f, 0.12f, 0.05f});
  MenuPlaceholder(room, "PlayMenu", "box", {-0.95f, kCounterTop + 0.03f, kCounterZ},
                  {0.4f, 0.6f, 0.35f}, "box", {0, 0.42f, -0.18f}, {0.3f, 0.22f, 0.02f});
  MenuPlaceholder(room, "SettingsMenu", "cylinder", {-0.4f, kCounterTop + 0.03f, kCounterZ},
                  {0.08f, 0.3f, 0.08f}, "cylinder", {0, 0.38f, 0}, {0.26f, 0.07f, 0.26f})
      ->transform()
      .GetChild(1)
      ->SetLocalEulerAngles({90, 0, 0});
  return room;
}
