/*
 * Picks the leftmost pipe pair whose right edge is not behind the flyer and returns the height
 * halfway between its two pipes.
 */
#include "minigames/PipeGaps.h"

#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "minigames/PipeMove.h"

float NextGapMiddle(Scene& scene, float flyerLeft) {
  float best = std::numeric_limits<float>::max();
  float middle = 0;
  for (PipeMove* pair : scene.FindObjectsOfType<PipeMove>()) {
    const Transform& t = pair->transform();
    const Transform* top = t.Find("Top");
    const Transform* bottom = t.Find("Bottom");
    if (!top || !bottom) continue;
    // A pair at x 1 whose top pipe is 0.5 wide ends at 1.25.
    const float right = t.position().x + top->lossyScale().x / 2;
    if (right < flyerLeft || t.position().x > best) continue;
    best = t.position().x;
    middle = (top->position().y + bottom->position().y) / 2;
  }
  return middle;
}
