#include "engine/graphics/SpriteImage.h"

#include <algorithm>
#include <cmath>

SpriteImage::SpriteImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0) {}

// Rounds half up, as lround does for what is not negative, without the call.
static std::uint8_t ToByte(float v) {
  const float scaled = std::clamp(v, 0.0f, 1.0f) * 255;
  const int whole = static_cast<int>(scaled);
  return static_cast<std::uint8_t>(scaled - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole);
}

Color SpriteImage::At(int x, int y) const {
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void SpriteImage::Blend(int x, int y, Color c, float coverage) {
  if (coverage <= 0) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  // Opaque paint over the whole pixel leaves its own colour, which is what the blend below
  // gives too; most of a shape's pixels are such.
  if (coverage >= 1 && c.a == 1) {
    p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b), p[3] = 255;
    return;
  }
  const float a = c.a * std::min(coverage, 1.0f);
  const float below = p[3] / 255.0f;
  const float out = a + below * (1 - a);
  if (out <= 0) return;
  const auto mix = [&](std::uint8_t dst, float src) {
    return ToByte((src * a + dst / 255.0f * below * (1 - a)) / out);
  };
  p[0] = mix(p[0], c.r);
  p[1] = mix(p[1], c.g);
  p[2] = mix(p[2], c.b);
  p[3] = ToByte(out);
}

SpriteImage::Box SpriteImage::Around(Vector2 lo, Vector2 hi) const {
  const auto cut = [](float v, int size) {
    return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(size)));
  };
  return {cut(std::floor(lo.x) - 2, width_), cut(std::floor(lo.y) - 2, height_),
          cut(std::ceil(hi.x) + 2, width_), cut(std::ceil(hi.y) + 2, height_)};
}

// Every pixel outside a shape's box lies at least half a pixel from it, where its coverage is
// none: only the box is painted, which makes the start-up's painting several times faster and
// leaves every pixel as painting the whole picture would.
template <class F>
void SpriteImage::PaintBySignedDistance(F&& distance, Color c, Box box) {
  // Paint over the whole of a clear pixel gives the same bytes wherever it lands (the blend
  // weighs what is below by its alpha, 0): blended once, copied after.
  SpriteImage clear(1, 1);
  clear.Blend(0, 0, c, 1);
  const std::uint8_t* overClear = clear.pixels_.data();
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      const float coverage =
          0.5f - distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
      if (coverage >= 1 && p[3] == 0) {
        p[0] = overClear[0], p[1] = overClear[1], p[2] = overClear[2], p[3] = overClear[3];
      } else {
        Blend(x, y, c, coverage);
      }
    }
  }
}

void SpriteImage::Fill(Color c) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) Blend(x, y, c, 1);
  }
}

static float RoundedRectDistance(float px, float py, float x, float y, float w, float h, float r) {
  r = std::min({r, w / 2, h / 2});
  const float cx = x + w / 2, cy = y + h / 2;
  const float qx = std::abs(px - cx) - (w / 2 - r), qy = std::abs(py - cy) - (h / 2 - r);
  // hypot of a length and 0 is the length itself: only the corners need it.
  const float outside = qx > 0 && qy > 0 ? std::hypot(qx, qy) : std::max(std::max(qx, qy), 0.0f);
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// A rounded rectangle's distance is at least how far a point lies outside its box.
SpriteImage::Box SpriteImage::RectBox(float x, float y, float w, float h) const {
  return Around({std::min(x, x + w), std::min(y, y + h)}, {std::max(x, x + w), std::max(y, y + h)});
}

// Where a triangle's distance (to its farthest edge line) is below half a pixel: the triangle
// grown by that much on every side, which is the triangle scaled about the centre of its inner
// circle. A triangle with no inner circle to speak of keeps the whole picture.
SpriteImage::Box SpriteImage::TriangleBox(Vector2 a, Vector2 b, Vector2 c) const {
  const float la = glm::length(c - b), lb = glm::length(a - c), lc = glm::length(b - a);
  const float perimeter = la + lb + lc;
  const float area = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  const float inner = perimeter > 0 ? 2 * area / perimeter : 0;
  if (inner < 1e-2f) return {0, 0, width_, height_};
  const Vector2 centre = (a * la + b * lb + c * lc) / perimeter;
  const float grow = (inner + 0.5f) / inner;
  const Vector2 ga = centre + (a - centre) * grow, gb = centre + (b - centre) * grow,
                gc = centre + (c - centre) * grow;
  return Around(glm::min(ga, glm::min(gb, gc)), glm::max(ga, glm::max(gb, gc)));
}

void SpriteImage::FillRoundedRect(float x, float y, float w, float h, float radius, Color c) {
  PaintBySignedDistance(
      [&](float px, float py) { return RoundedRectDistance(px, py, x, y, w, h, radius); }, c,
      RectBox(x, y, w, h));
}

void SpriteImage::StrokeRoundedRect(float x, float y, float w, float h, float radius,
                                    float thickness, Color c) {
  PaintBySignedDistance(
      [&](float px, float py) {
        const float d = RoundedRectDistance(px, py, x, y, w, h, radius);
        return std::max(d, -d - thickness);
      },
      c, RectBox(x, y, w, h));
}

void SpriteImage::FillCircle(float cx, float cy, float radius, Color c) {
  PaintBySignedDistance([&](float px, float py) { return std::hypot(px - cx, py - cy) - radius; },
                        c, Around({cx - radius, cy - radius}, {cx + radius, cy + radius}));
}

void SpriteImage::StrokeCircle(float cx, float cy, float radius, float thickness, Color c) {
  PaintBySignedDistance(
      [&](float px, float py) {
        const float d = std::hypot(px - cx, py - cy) - radius;
        return std::max(d, -d - thickness);
      },
      c, Around({cx - radius, cy - radius}, {cx + radius, cy + radius}));
}

void SpriteImage::FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
  // Either winding: the distance to the farthest edge line, signed by the triangle's orientation.
  const float orientation =
      (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0 ? 1.0f : -1.0f;
  const auto edge = [&](Vector2 p, Vector2 from, Vector2 to) {
    const Vector2 e = to - from;
    return orientation * (e.x * (from.y - p.y) - e.y * (from.x - p.x)) / glm::length(e);
  };
  PaintBySignedDistance(
      [&](float px, float py) {
        const Vector2 p{px, py};
        return std::max({edge(p, a, b), edge(p, b, c), edge(p, c, a)});
      },
      color, TriangleBox(a, b, c));
}

void SpriteImage::StrokeLine(Vector2 a, Vector2 b, float thickness, Color c) {
  const Vector2 ab = b - a;
  const float length2 = std::max(glm::dot(ab, ab), 1e-6f);
  PaintBySignedDistance(
      [&](float px, float py) {
        const Vector2 ap = Vector2{px, py} - a;
        const float t = std::clamp(glm::dot(ap, ab) / length2, 0.0f, 1.0f);
        return glm::length(ap - ab * t) - thickness / 2;
      },
      c, Around(glm::min(a, b) - thickness / 2, glm::max(a, b) + thickness / 2));
}

void SpriteImage::RoundCorners(float radius) {
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float d = RoundedRectDistance(static_cast<float>(x) + 0.5f,
                                          static_cast<float>(y) + 0.5f, 0, 0, w, h, radius);
      std::uint8_t& alpha = pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4 + 3];
      alpha = static_cast<std::uint8_t>(std::lround(alpha * std::clamp(0.5f - d, 0.0f, 1.0f)));
    }
  }
}
