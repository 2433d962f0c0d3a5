/*
 * Fits the largest centred rectangle of the screen's proportions into the drawable area, at least
 * one pixel each way.
 */
#include <algorithm>
#include <cmath>

#include "render/Window.h"

ScissorRect LetterboxFor(int drawableWidth, int drawableHeight, Vector2 screenSize) {
  const float aspect = screenSize.x / screenSize.y;
  int w = drawableWidth,
      h = static_cast<int>(std::lround(static_cast<float>(drawableWidth) / aspect));
  // Too tall, so height decides: 1000 by 400 at 2:1 gives 800 by 400, x = 100.
  if (h > drawableHeight) {
    h = drawableHeight;
    w = static_cast<int>(std::lround(static_cast<float>(drawableHeight) * aspect));
  }
  return {(drawableWidth - w) / 2, (drawableHeight - h) / 2, std::max(w, 1), std::max(h, 1), true};
}
