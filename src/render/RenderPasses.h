#pragma once
// What the renderer's passes share: the kinds of quad the quad shader tells apart, the size of a
// frame's quad stream, the shadow map's texture unit and the colour conversions.
#include "engine/math/Math.h"

// What a quad's fragment samples (the quad shader's vKind).
inline constexpr float kQuadKindSprite = 0;
inline constexpr float kQuadKindGlyph = 1;
inline constexpr float kQuadKindSoft = 2;
inline constexpr int kMaxQuads = 16384;
inline constexpr int kShadowMapSize = 1024;
inline constexpr int kShadowUnit = 2;

inline Vector4 ToVector(Color c) {
  return {c.r, c.g, c.b, c.a};
}
inline Vector3 Rgb(Color c) {
  return {c.r, c.g, c.b};
}
