#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "render/RenderPasses.h"
#include "render/SceneRenderer.h"

// The world at a scale of its own: drawn into a colour target of that part of the viewport's
// pixels, then laid over the viewport as one quad before the UI is drawn at full density.

bool SceneRenderer::BeginScaledWorld(Color clear) {
  const float scale = std::clamp(worldScale, 0.1f, 1.0f);
  if (scale >= 1 || worldQuad_ < 0 || pixelsPerScreenUnit_.width <= 0) return false;
  const int w = std::max(1, static_cast<int>(std::lround(pixelsPerScreenUnit_.width * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(pixelsPerScreenUnit_.height * scale)));
  const int samples = std::max(1, worldSamples);
  if (worldTarget_.color.width != w || worldTarget_.color.height != h ||
      worldTargetSamples_ != samples) {
    device_.Destroy(worldTarget_);
    worldTarget_ = device_.MakeColorTarget(w, h, samples);
    worldTargetSamples_ = samples;
  }
  if (!worldTarget_.framebuffer) return false;
  device_.BeginColorPass(worldTarget_, clear);
  return true;
}

void SceneRenderer::EndScaledWorld() {
  device_.EndColorPass(worldTarget_);
  LayWorld(worldTarget_.color);
}

// A picture of the world over the whole viewport, as the first thing drawn after its clear.
void SceneRenderer::LayWorld(const TextureHandle& picture) {
  device_.Use(quadShader_);
  device_.SetUniform(quadTransform_,
                     glm::ortho(0.0f, screenSize_.x, 0.0f, screenSize_.y, -1.0f, 1.0f));
  device_.BindTexture(0, picture);
  device_.SetBlend(Blend::Opaque);
  device_.SetDepth(false, false);
  device_.SetScissor({});
  device_.DrawQuads(stream_, worldQuad_, 1);
  device_.BindTexture(0, spriteTexture_);
}
