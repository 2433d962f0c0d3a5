#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

// A picture painted in code, RGBA with straight alpha, row 0 at the top. Shapes are drawn over
// what is there, their edges smoothed over one pixel. Coordinates are pixels, y down.
class SpriteImage {
 public:
  SpriteImage(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  Color At(int x, int y) const;

  void Fill(Color c);
  void FillRoundedRect(float x, float y, float w, float h, float radius, Color c);
  // The ring of a rounded rectangle, thickness pixels wide inside its edge.
  void StrokeRoundedRect(float x, float y, float w, float h, float radius, float thickness,
                         Color c);
  void FillCircle(float cx, float cy, float radius, Color c);
  void StrokeCircle(float cx, float cy, float radius, float thickness, Color c);
  void FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color);
  // A straight stroke from a to b with round ends.
  void StrokeLine(Vector2 a, Vector2 b, float thickness, Color c);
  // Cuts the whole picture to a rounded rectangle of its own size (corners become clear).
  void RoundCorners(float radius);

 private:
  // Pixels from x0, y0 up to x1, y1 (not included), cut to the picture.
  struct Box {
    int x0, y0, x1, y1;
  };
  // The pixels that a shape within lo..hi (in pixels) may cover: a pixel more on every side
  // than the half pixel of its smoothed edge, so that rounding never leaves one out.
  Box Around(Vector2 lo, Vector2 hi) const;
  // Paints c over the pixels of box with the coverage that distance (negative inside) gives
  // them; a shape's distance must be at least half a pixel everywhere outside its box.
  template <class F>
  void PaintBySignedDistance(F&& distance, Color c, Box box);
  Box RectBox(float x, float y, float w, float h) const;
  Box TriangleBox(Vector2 a, Vector2 b, Vector2 c) const;
  void Blend(int x, int y, Color c, float coverage);

  int width_, height_;
  std::vector<std::uint8_t> pixels_;
};
