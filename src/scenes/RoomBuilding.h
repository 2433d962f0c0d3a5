#pragma once

class GameObject;
class Scene;

// The heights of the two shelves' boards; the slots stand on them.
inline constexpr float kLiquidShelfHeight = 0.9f;
inline constexpr float kVapeShelfHeight = 2.25f;
// The sign and its lamps, clear of the tallest product on the upper shelf (a box mod with its pod).
inline constexpr float kSignHeight = kVapeShelfHeight + 1.15f;
// The counter runs across the lower third, in front of the shelves and clear of their view; the
// menu objects stand on its top.
inline constexpr float kCounterZ = -2.5f;
inline constexpr float kCounterTop = 0.35f;

// The shop room around the shelves, seen by the main camera on a portrait screen: floor, back wall,
// the shelves' boards, the counter across the lower third, a neon sign. Only looks: nothing in it
// takes a tap (the menu objects on the counter are built with the menu, the seller behind it by
// SellerStandBuilding).
GameObject* BuildRoom(Scene& scene);
