/*
 * Resizes a box to its content's preferred size on the axes that ask for it. Fit goes through the
 * RectTransform's setter, while FitAt works from sizes handed in and writes sizeDelta directly.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FinalComponent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

void ContentSizeFitter::Fit() {
  auto* rt = FinalComponent<RectTransform>(*gameObject());
  if (!rt) return;
  if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
  // Measured once for both axes, before the new width is applied.
  const Vector2 preferred = PreferredSizeOf(*rt);
  if (horizontalFit == FitMode::PreferredSize)
    rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, preferred.x);
  if (verticalFit == FitMode::PreferredSize)
    rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, preferred.y);
}

void ContentSizeFitter::FitAt(RectTransform& rt, Vector2 ownSize, Vector2 parentSize) const {
  if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
  const Vector2 preferred = PreferredSizeOf(rt, ownSize);
  // As SetSizeWithCurrentAnchors does.
  for (int i = 0; i < 2; ++i) {
    if ((i == 0 ? horizontalFit : verticalFit) != FitMode::PreferredSize) continue;
    // Anchors 0 to 1 in a 400 wide parent with 300 preferred give 300 - 400 = -100.
    rt.sizeDelta[i] = preferred[i] - parentSize[i] * (rt.anchorMax[i] - rt.anchorMin[i]);
  }
}
