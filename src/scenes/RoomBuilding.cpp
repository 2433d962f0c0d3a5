/*
 * Builds the static shop room from scaled, coloured meshes under one "Room" object, with the sign
 * and props added by their own builders. Shelf and counter heights come from the header's
 * constants, which other builders share, so the surfaces here must end exactly at those heights.
 */
#include "scenes/RoomBuilding.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "scenes/NeonSign.h"
#include "scenes/RoomProps.h"

// The room's colours (sRGB): walls, floor wood, counter and shelves, their edges, accent, night.
static constexpr Color kWall{0.290f, 0.208f, 0.400f, 1};
static constexpr Color kFloor{0.541f, 0.353f, 0.231f, 1};
static constexpr Color kCounter{0.122f, 0.435f, 0.471f, 1};
static constexpr Color kEdge{0.180f, 0.549f, 0.584f, 1};

static constexpr float kFloorHeight = -0.6f;
// The wall's front face: its box is 0.2 deep and centred 0.1 further back.
static constexpr float kBackWallZ = 0.55f;

static GameObject* Piece(GameObject* parent, std::string name, const char* mesh, Color color,
                         Vector3 position, Vector3 scale) {
  GameObject* o = parent->CreateChild(std::move(name));
  o->transform().SetLocalPosition(position);
  o->transform().SetLocalScale(scale);
  auto* renderer = o->AddComponent<MeshRenderer>();
  renderer->mesh = mesh;
  // Read from the object, because the name parameter has already been moved from.
  renderer->material.name = o->name;
  renderer->material.color = color;
  return o;
}

static void BuildBoard(GameObject* room, const char* name, float height) {
  // Centred half its thickness below height, so the top face is at height: for 0.9 the board spans
  // 0.82 to 0.9.
  Piece(room, name, "box", kCounter, {0, height - 0.04f, 0.1f}, {3.7f, 0.08f, 0.7f});
  Piece(room, std::string(name) + "Edge", "box", kEdge, {0, height - 0.04f, -0.26f},
        {3.72f, 0.1f, 0.04f});
}

GameObject* BuildRoom(Scene& scene) {
  GameObject* room = scene.CreateObject("Room");
  Piece(room, "Floor", "plane", kFloor, {0, kFloorHeight, -3}, {9, 1, 9});
  Piece(room, "BackWall", "box", kWall, {0, 2.4f, kBackWallZ + 0.1f}, {9, 7, 0.2f});
  BuildNeonSign(room, {0, kSignHeight, kBackWallZ - 0.06f}, 0.3f);
  BuildBoard(room, "LiquidBoard", kLiquidShelfHeight);
  BuildBoard(room, "VapeBoard", kVapeShelfHeight);

  // From floor to top, 0.35 + 0.6 = 0.95; centring the box at -0.6 + 0.475 = -0.125 stands it on
  // the floor.
  const float counterHeight = kCounterTop - kFloorHeight;
  Piece(room, "Counter", "box", kCounter, {0, kFloorHeight + counterHeight / 2, kCounterZ},
        {3.6f, counterHeight, 0.8f});
  Piece(room, "CounterTop", "box", kEdge, {0, kCounterTop, kCounterZ}, {3.7f, 0.06f, 0.9f});
  BuildRoomProps(room, kBackWallZ);

  return room;
}
