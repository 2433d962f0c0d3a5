#pragma once
#include <string_view>

#include "engine/math/Math.h"

class GameObject;
class Scene;

// Where a seller's figure stands, by the seller's key: the preview in the shop's preview container,
// the shop-floor figure in the container behind the counter. Positions are in the container's own
// frame; scales are the same on all three axes.
struct SellerPlacement {
  Vector3 previewPosition;
  float previewScale;
  Vector3 floorPosition;
  float floorScale;
};

// The row of the key; a key of neither named seller takes the last row.
const SellerPlacement& PlacementOf(std::string_view key);

// A copy of a shop-floor figure, made at the world origin unturned, attached as the container's
// last child keeping that placement, then placed by its seller's key on the layer "Default".
GameObject* PlaceOnShopFloor(Scene& scene, const GameObject& figure, GameObject& container);
