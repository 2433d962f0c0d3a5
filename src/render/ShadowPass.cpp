#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/picking/Camera.h"
#include "render/RenderPasses.h"
#include "render/SceneRenderer.h"

// The part of the world that casts and takes shadows: a box this wide around a point this far in
// front of the camera.
static constexpr float kShadowReach = 6;
static constexpr float kShadowFocus = 5;
// Texels added around a caster's box in the map: its edge's filtering and rounding.
static constexpr int kShadowMargin = 2;

// The texels of the map that the caster's box may cover, as seen from the light; not enabled
// when it covers none.
ScissorRect SceneRenderer::ShadowTexels(const MeshDraw& caster) const {
  const auto found = bounds_.find(caster.mesh);
  if (found == bounds_.end()) return {0, 0, kShadowMapSize, kShadowMapSize, true};
  const Bounds& b = found->second;
  const Matrix4 m = lightViewProjection_ * caster.model;
  Vector2 lo(1e9f), hi(-1e9f);
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 p{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                    corner & 4 ? b.max.z : b.min.z};
    const Vector2 at = Vector2(m * Vector4(p, 1));
    lo = glm::min(lo, at);
    hi = glm::max(hi, at);
  }
  const auto texel = [](float ndc) { return (ndc * 0.5f + 0.5f) * kShadowMapSize; };
  const int x0 = std::max(0, static_cast<int>(std::floor(texel(lo.x))) - kShadowMargin);
  const int y0 = std::max(0, static_cast<int>(std::floor(texel(lo.y))) - kShadowMargin);
  const int x1 = std::min(kShadowMapSize, static_cast<int>(std::ceil(texel(hi.x))) + kShadowMargin);
  const int y1 = std::min(kShadowMapSize, static_cast<int>(std::ceil(texel(hi.y))) + kShadowMargin);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0, true};
}

// The key light's view of the opaque meshes around what the camera looks at.
void SceneRenderer::DrawShadowMap(const Camera& camera) {
  if (!shadowMap_.framebuffer) return;
  const Vector3 focus =
      camera.transform().position() + camera.transform().rotation() * Vector3(0, 0, kShadowFocus);
  const Vector3 towards = glm::normalize(lighting.towardsLight);
  const Vector3 up = std::abs(towards.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
  const Matrix4 view = glm::lookAt(focus + towards * (kShadowReach * 3), focus, up);
  lightViewProjection_ =
      glm::ortho(-kShadowReach, kShadowReach, -kShadowReach, kShadowReach, 0.1f, kShadowReach * 6) *
      view;
  // The map of a still room is kept. When casters move (a seller sways), only the part of the
  // map they left and the part they cover now is drawn again, with every caster that reaches
  // into it: the map comes out as if drawn whole. A caster that came or went, or a new view of
  // the light, draws it whole.
  if (!shadowMapKept_ || lightViewProjection_ != keptLightViewProjection_ ||
      opaque_.size() != shadowCasters_.size()) {
    shadowCasters_.clear();
    for (const MeshDraw& d : opaque_) shadowCasters_.push_back({d.mesh, d.model, ShadowTexels(d)});
    keptLightViewProjection_ = lightViewProjection_;
    shadowMapKept_ = true;
    RedrawShadowMap({});
    return;
  }
  ScissorRect moved;
  for (std::size_t i = 0; i < opaque_.size(); ++i) {
    ShadowCaster& kept = shadowCasters_[i];
    if (opaque_[i].mesh == kept.mesh && opaque_[i].model == kept.model) continue;
    const ScissorRect now = ShadowTexels(opaque_[i]);
    moved = Union(moved, Union(kept.texels, now));
    kept = {opaque_[i].mesh, opaque_[i].model, now};
  }
  if (moved.enabled) RedrawShadowMap(moved);
}

// All of the map (region not enabled), or the casters that reach into that region.
void SceneRenderer::RedrawShadowMap(ScissorRect region) {
  ++stats_.shadowMapDraws;
  stats_.shadowMapTexels =
      region.enabled ? region.width * region.height : kShadowMapSize * kShadowMapSize;
  device_.BeginDepthPass(shadowMap_, region);
  device_.Use(depth_);
  device_.SetUniform(depthUniforms_.viewProjection, lightViewProjection_);
  for (const ShadowCaster& c : shadowCasters_) {
    if (region.enabled && !Overlap(region, c.texels)) continue;
    device_.SetUniform(depthUniforms_.model, c.model);
    device_.Draw(*c.mesh);
  }
  device_.EndDepthPass();
}
