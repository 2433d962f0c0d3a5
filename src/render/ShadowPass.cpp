#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/picking/Camera.h"
#include "render/SceneRenderer.h"

// The part of the world that casts and takes shadows: a box this wide around a point this far in
// front of the camera.
static constexpr float kShadowReach = 6;
static constexpr float kShadowFocus = 5;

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
  // The map of a still room is kept: it is drawn again only when something that casts moved,
  // came or went, or the light's view changed.
  const auto same = [](const MeshDraw& a, const ShadowCaster& b) {
    return a.mesh == b.mesh && a.model == b.model;
  };
  if (shadowMapKept_ && lightViewProjection_ == keptLightViewProjection_ &&
      std::equal(opaque_.begin(), opaque_.end(), shadowCasters_.begin(), shadowCasters_.end(),
                 same)) {
    return;
  }
  shadowCasters_.clear();
  for (const MeshDraw& d : opaque_) shadowCasters_.push_back({d.mesh, d.model});
  keptLightViewProjection_ = lightViewProjection_;
  shadowMapKept_ = true;
  ++stats_.shadowMapDraws;
  device_.BeginDepthPass(shadowMap_);
  device_.Use(depth_);
  device_.SetUniform(depthUniforms_.viewProjection, lightViewProjection_);
  for (const MeshDraw& d : opaque_) {
    device_.SetUniform(depthUniforms_.model, d.model);
    device_.Draw(*d.mesh);
  }
  device_.EndDepthPass();
}
