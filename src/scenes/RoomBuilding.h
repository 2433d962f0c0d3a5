#pragma once

class GameObject;
class Scene;

// The heights of the two shelves' boards; the slots stand on them.
inline constexpr float kLiquidShelfHeight = 0.3f;
inline constexpr float kVapeShelfHeight = 1.65f;

// The shop room around the shelves, seen by the main camera on a portrait screen: floor, back wall,
// the shelves' boards, the counter across the lower third, a neon sign and placeholders of the
// three menu objects on the counter (the seller behind it is SellerStandBuilding's). Only looks:
// nothing in it takes a tap.
GameObject* BuildRoom(Scene& scene);
