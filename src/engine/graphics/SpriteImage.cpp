#include "engine/graphics/SpriteImage.h"

#include <algorithm>
#include <cmath>

SpriteImage::SpriteImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0) {}

static std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

Color SpriteImage::At(int x, int y) const {
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void SpriteImage::Blend(int x, int y, Color c, float coverage) {
  if (coverage <= 0) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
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

template <class F>
void SpriteImage::PaintBySignedDistance(F&& distance, Color c) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      Blend(x, y, c, 0.5f - d);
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
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

void SpriteImage::FillRoundedRect(float x, float y, float w, float h, float radius, Color c) {
  PaintBySignedDistance(
      [&](float px, float py) { return RoundedRectDistance(px, py, x, y, w, h, radius); }, c);
}

void SpriteImage::StrokeRoundedRect(float x, float y, float w, float h, float radius,
                                    float thickness, Color c) {
  PaintBySignedDistance(
      [&](float px, float py) {
        const float d = RoundedRectDistance(px, py, x, y, w, h, radius);
        return std::max(d, -d - thickness);
      },
      c);
}

void SpriteImage::FillCircle(float cx, float cy, float radius, Color c) {
  PaintBySignedDistance([&](float px, float py) { return std::hypot(px - cx, py - cy) - radius; },
                        c);
}

void SpriteImage::StrokeCircle(float cx, float cy, float radius, float thickness, Color c) {
  PaintBySignedDistance(
      [&](float px, float py) {
        const float d = std::hypot(px - cx, py - cy) - radius;
        return std::max(d, -d - thickness);
      },
      c);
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
      color);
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
      c);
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
