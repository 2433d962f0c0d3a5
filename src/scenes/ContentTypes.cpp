/*
 * Gathers the engine's component types and six of the game's into one registry, which callers
 * share by const reference.
 */
#include "scenes/ContentTypes.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/EngineComponentTypes.h"
#include "sellers/CharacterAnimation.h"
#include "sellers/CharacterInfo.h"
#include "sellers/TurnAround.h"
#include "shop/RotationInventory.h"
#include "shop/SelectItemOnMain.h"
#include "state/ProductInformation.h"

static ComponentRegistry MakeContentTypes() {
  ComponentRegistry registry;
  RegisterEngineComponentTypes(registry);
  registry.Register<CharacterAnimation>();
  registry.Register<CharacterInfo>();
  registry.Register<ProductInformation>();
  registry.Register<RotationInventory>();
  registry.Register<SelectItemOnMain>();
  registry.Register<TurnAround>();
  return registry;
}

const ComponentRegistry& ContentTypes() {
  // Built during the first call and kept for later ones, so a type left out of MakeContentTypes
  // cannot be added through the returned reference.
  static const ComponentRegistry registry = MakeContentTypes();
  return registry;
}
