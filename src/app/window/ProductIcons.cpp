/*
 * Collects an icon request for each catalogue model with a named sprite; a null model is skipped,
 * and a scene without a catalogue gives an empty list.
 */
#include "app/window/ProductIcons.h"

#include "engine/core/Scene.h"
#include "state/Load.h"
#include "state/ProductInformation.h"

std::vector<IconRequest> ProductIconRequests(const Scene& scene) {
  std::vector<IconRequest> requests;
  const Load* catalogue = scene.FindObjectOfType<Load>();
  if (!catalogue) return requests;
  for (const auto& [name, model] : catalogue->resourcesItems) {
    const auto* product = model ? model->GetComponent<ProductInformation>() : nullptr;
    if (product && !product->sprite.empty()) requests.push_back({product->sprite, model});
  }
  return requests;
}
