/*
 * Turns quads into vertices and runs of draws. AddQuad appends four vertices, CloseBatch makes a
 * run of the quads added since batchStart_, and SubmitQuads draws one layer's runs in order. A run
 * has to be closed before the layer or clip changes, and the stream uploaded before SubmitQuads.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Log.h"
#include "render/RenderPasses.h"
#include "render/SceneRenderer.h"

// Quads of particles, sprites and the UI go into one stream a frame, in runs that share a layer
// and a clip.

void SceneRenderer::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector4 uv, Vector4 color,
                            float kind) {
  // A quad that does not fit is dropped whole, so the size stays a multiple of four; Draw compares
  // sizes to learn whether its quad went in.
  if (quads_.size() + 4 > static_cast<std::size_t>(kMaxQuads) * 4) {
    if (!overflowReported_)
      log_.Warning("render: more quads than a frame holds; the rest are not drawn");
    overflowReported_ = true;
    return;
  }
  const auto byte = [](float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  const std::uint8_t r = byte(color.x), g = byte(color.y), bl = byte(color.z), al = byte(color.w);
  quads_.push_back({a.x, a.y, a.z, uv.x, uv.y, r, g, bl, al, kind});
  quads_.push_back({b.x, b.y, b.z, uv.z, uv.y, r, g, bl, al, kind});
  quads_.push_back({c.x, c.y, c.z, uv.z, uv.w, r, g, bl, al, kind});
  quads_.push_back({d.x, d.y, d.z, uv.x, uv.w, r, g, bl, al, kind});
}

void SceneRenderer::CloseBatch(const UiState* state, QuadLayer layer) {
  const int end = static_cast<int>(quads_.size() / 4);
  if (end == batchStart_) return;
  ScissorRect scissor;
  if (state && state->clipped) {
    // The scissor ignores the quads' transform, so viewOffset is added by hand. Rounding goes
    // outwards: at a scale of 0.5, a clip from 101 to 205 becomes 50 to 103.
    const float sx = static_cast<float>(pixelsPerScreenUnit_.width) / screenSize_.x;
    const float sy = static_cast<float>(pixelsPerScreenUnit_.height) / screenSize_.y;
    const Rect& c = state->clip;
    const int x0 = static_cast<int>(std::floor((c.x + viewOffset.x) * sx));
    const int y0 = static_cast<int>(std::floor((c.y + viewOffset.y) * sy));
    const int x1 = static_cast<int>(std::ceil((c.xMax() + viewOffset.x) * sx));
    const int y1 = static_cast<int>(std::ceil((c.yMax() + viewOffset.y) * sy));
    scissor = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0), true};
  }
  if (!batches_.empty()) {
    QuadBatch& last = batches_.back();
    // Only the last batch can grow, which keeps the drawing order.
    if (last.mesh < 0 && last.layer == layer && last.scissor == scissor &&
        last.first + last.count == batchStart_) {
      last.count += end - batchStart_;
      batchStart_ = end;
      return;
    }
  }
  batches_.push_back({batchStart_, end - batchStart_, scissor, layer, -1});
  batchStart_ = end;
}

void SceneRenderer::SubmitQuads(QuadLayer layer, const Matrix4& transform) {
  device_.Use(quadShader_);
  device_.SetUniform(quadTransform_, transform);
  device_.BindTexture(0, spriteTexture_);
  device_.BindTexture(1, glyphTexture_);
  device_.SetBlend(Blend::Alpha);
  bool quadsInUse = true;
  for (const QuadBatch& b : batches_) {
    if (b.layer != layer) continue;
    if (b.mesh >= 0) {
      // Screen pixels with depth: nearer is smaller z, as in the world.
      const Matrix4 projection =
          shift_ * glm::ortho(0.0f, screenSize_.x, 0.0f, screenSize_.y, 1e5f, -1e5f);
      // The reversed planes map z = -1e5 to -1, the near end, so the eye stands on the negative
      // side too.
      SetLitFrame(projection, {screenSize_.x / 2, screenSize_.y / 2, -1e6f}, false);
      device_.SetScissor({});
      device_.SetDepth(true, true);
      SubmitMesh(uiMeshes_[static_cast<std::size_t>(b.mesh)]);
      device_.SetDepth(false, false);
      quadsInUse = false;
      continue;
    }
    // A mesh leaves the lit program in use; the quad shader's uniforms are still set from above.
    if (!quadsInUse) {
      device_.Use(quadShader_);
      quadsInUse = true;
    }
    device_.SetScissor(b.scissor);
    device_.DrawQuads(stream_, b.first, b.count);
  }
  device_.SetScissor({});
}
