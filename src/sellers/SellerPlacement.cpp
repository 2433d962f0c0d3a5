/*
 * Maps a seller's key to a fixed placement and uses the floor half of it to set a fresh copy of
 * the figure in its container.
 */
#include "sellers/SellerPlacement.h"

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "sellers/CharacterInfo.h"

// Values run preview position, preview scale, floor position, floor scale: this seller is shown at
// scale 25 in the preview and 1 on the floor.
static constexpr SellerPlacement kAlex{{13, -200, -213}, 25, {0.6f, 21.7f, 0}, 1};
static constexpr SellerPlacement kBryan{{0, -720.2f, -3577}, 9246, {0, 0, 34.6f}, 389};
static constexpr SellerPlacement kAnyOther{{0, -720.2f, -440}, 9246, {0, 0, 0}, 389};

// The match is exact, and the result refers to a constant that lives as long as the program.
const SellerPlacement& PlacementOf(std::string_view key) {
  if (key == "HeroDescription_Alex") return kAlex;
  if (key == "HeroDescription_Bryan") return kBryan;
  return kAnyOther;
}

GameObject* PlaceOnShopFloor(Scene& scene, const GameObject& figure, GameObject& container) {
  const auto& info = Required(figure.GetComponent<CharacterInfo>(),
                              "CharacterInfo on the seller figure \"" + figure.name + "\"");
  const SellerPlacement& place = PlacementOf(info.key);
  GameObject* copy = scene.Instantiate(figure, {0, 0, 0}, QuaternionIdentity(), &container);
  // Must follow Instantiate, which attaches the copy with its world placement kept; these values
  // are in the container's frame and replace it.
  copy->transform().SetLocalPosition(place.floorPosition);
  copy->transform().SetLocalScale({place.floorScale, place.floorScale, place.floorScale});
  copy->layer = LayerMask::NameToLayer("Default");
  return copy;
}
