/*
 * Fits a screen's proportions into a drawable, centred between bars, and picks a screen height to
 * suit a drawable's shape.
 */
#include <algorithm>
#include <cmath>

#include "render/Window.h"

ScissorRect LetterboxFor(int drawableWidth, int drawableHeight, Vector2 screenSize) {
  const float aspect = screenSize.x / screenSize.y;
  int w = drawableWidth,
      h = static_cast<int>(std::lround(static_cast<float>(drawableWidth) / aspect));
  // Full width came out too tall, so height decides: a 1:2 screen in 1000x1500 becomes 750x1500 at
  // x 125.
  if (h > drawableHeight) {
    h = drawableHeight;
    w = static_cast<int>(std::lround(static_cast<float>(drawableHeight) * aspect));
  }
  // A screen made for this drawable (ScreenSizeFor) may miss it by a rounded pixel: no bar of one.
  if (drawableWidth - w <= 1 && drawableHeight - h <= 1) {
    w = drawableWidth;
    h = drawableHeight;
  }
  return {(drawableWidth - w) / 2, (drawableHeight - h) / 2, std::max(w, 1), std::max(h, 1), true};
}

ScreenSize ScreenSizeFor(int drawableWidth, int drawableHeight) {
  const double tall = static_cast<double>(std::max(drawableHeight, 1)) /
                      static_cast<double>(std::max(drawableWidth, 1));
  const auto height = static_cast<int>(std::lround(kScreenWidth * tall));
  // Multiplying first matters: in integers 4 / 3 alone would be 1.
  return {kScreenWidth, std::clamp(height, kScreenWidth * 4 / 3, kScreenWidth * 21 / 9)};
}
