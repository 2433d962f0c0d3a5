#include "scenes/SellerStandBuilding.h"

#include "engine/core/Scene.h"
#include "sellers/CharacterView.h"
#include "shop/ShopManager.h"
#include "state/Load.h"

// Just behind the counter, a little right of the middle, clear of the menu objects in front, and
// raised so that the hands swing above the counter's edge as the camera sees it.
static constexpr Vector3 kStandPosition{0.2f, -1.3f, -1.75f};
// A grown-up beside the counter: tall enough that the counter hides the legs.
static constexpr float kFigureScale = 1.35f;
// The placement of figures by key is in centimetres.
static constexpr float kUnitsPerMetre = 100;

GameObject* BuildSellerStand(Scene& scene, Load* catalogue, ShopManager* shop) {
  GameObject* stand = scene.CreateObject("SellerStand");
  stand->transform().SetLocalPosition(kStandPosition);
  const float s = kFigureScale / kUnitsPerMetre;
  stand->transform().SetLocalScale({s, s, s});
  auto* view = stand->AddComponent<CharacterView>();
  view->load = catalogue;
  view->parentMain = stand;
  shop->mainMenuCharacter = stand;
  return stand;
}
