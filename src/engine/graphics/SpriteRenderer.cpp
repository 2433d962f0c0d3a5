/*
 * Collects the enabled sprite renderers of a scene and sorts them by sortingOrder, lowest first.
 */
#include "engine/graphics/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Scene.h"

std::vector<SpriteRenderer*> SpritesInDrawOrder(const Scene& scene) {
  std::vector<SpriteRenderer*> sprites;
  for (SpriteRenderer* s : scene.FindObjectsOfType<SpriteRenderer>()) {
    if (s->enabled()) sprites.push_back(s);
  }
  // Stable, because std::sort may reorder sprites whose sortingOrder is equal.
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](const SpriteRenderer* a, const SpriteRenderer* b) {
                     return a->sortingOrder < b->sortingOrder;
                   });
  return sprites;
}
