#pragma once
// What the renderer's passes share: the kinds of quad the quad shader tells apart, the size of a
// frame's quad stream, the shadow map's texture unit, the colour conversions and what the kept
// pictures compare.
#include "engine/math/Math.h"

// What a quad's fragment samples (the quad shader's vKind).
inline constexpr float kQuadKindSprite = 0;
inline constexpr float kQuadKindGlyph = 1;
inline constexpr float kQuadKindSoft = 2;
inline constexpr int kMaxQuads = 16384;
inline constexpr int kShadowMapSize = 1024;
inline constexpr int kShadowUnit = 2;

// Two draws of a mesh that give the same pixels (what the kept pictures compare).
inline bool SameMeshDraw(const auto& a, const auto& b) {
  return a.mesh == b.mesh && a.model == b.model && a.color == b.color && a.emission == b.emission;
}

inline Vector4 ToVector(Color c) {
  return {c.r, c.g, c.b, c.a};
}
inline Vector3 Rgb(Color c) {
  return {c.r, c.g, c.b};
}
