#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "render/RenderPasses.h"
#include "render/SceneRenderer.h"

// A still screen (an open shop nobody scrolls, over a still room) draws the same picture frame
// after frame: once the world is as before and so is everything the UI sends the GL (its quads,
// their batches, the models standing in it), the whole picture is kept and copied back. Where
// only some quads of the UI changed (a row that slides), only the part of the screen they cover,
// before and now, is drawn again over the kept picture.

static bool SameBatch(const auto& a, const auto& b) {
  return a.first == b.first && a.count == b.count && a.scissor == b.scissor && a.layer == b.layer &&
         a.mesh == b.mesh;
}

// Each quad's batch, by index.
static void QuadBatches(const auto& batches, std::size_t quads, std::vector<int>& out) {
  out.assign(quads, -1);
  for (std::size_t b = 0; b < batches.size(); ++b) {
    if (batches[b].mesh >= 0) continue;
    for (int q = batches[b].first; q < batches[b].first + batches[b].count; ++q)
      out[static_cast<std::size_t>(q)] = static_cast<int>(b);
  }
}

bool SceneRenderer::FrameAsBefore(bool worldAsBefore, bool hasWorld, bool covered,
                                  int framebufferWidth, int framebufferHeight, ScissorRect viewport,
                                  std::optional<ScissorRect>& part) {
  part.reset();
  const FrameRecord now{shift_,   viewport, framebufferWidth,    framebufferHeight,
                        hasWorld, covered,  ToVector(letterbox), device_.texturePasses()};
  // A world under an opaque screen is not drawn: only the screen over it counts.
  const bool around = (!hasWorld || covered || worldAsBefore) && now == frameRecord_;
  bool same = around && frameQuads_.size() == quads_.size() &&
              frameBatches_.size() == batches_.size() && frameMeshes_.size() == uiMeshes_.size();
  same = same && (quads_.empty() || std::memcmp(frameQuads_.data(), quads_.data(),
                                                quads_.size() * sizeof(QuadVertex)) == 0);
  for (std::size_t i = 0; same && i < batches_.size(); ++i)
    same = SameBatch(frameBatches_[i], batches_[i]);
  for (std::size_t i = 0; same && i < uiMeshes_.size(); ++i)
    same = SameMeshDraw(frameMeshes_[i], uiMeshes_[i]);
  if (same) return true;
  // Models in the UI test depth against each other: those frames are drawn whole.
  if (around && framePictureKept_ && hasWorld && !covered && uiMeshes_.empty() &&
      frameMeshes_.empty())
    part = ChangedPart(viewport);
  frameRecord_ = now;
  frameQuads_.assign(quads_.begin(), quads_.end());
  frameBatches_.assign(batches_.begin(), batches_.end());
  frameMeshes_.assign(uiMeshes_.begin(), uiMeshes_.end());
  framePictureKept_ = false;
  return false;
}

// Where a quad can reach, in viewport pixels as a batch's scissor is, cut to that scissor; a
// pixel more on every side for the rounding of its edges.
ScissorRect SceneRenderer::QuadPixels(const QuadVertex* quad, const ScissorRect& scissor) const {
  const float sx = static_cast<float>(pixelsPerScreenUnit_.width) / screenSize_.x;
  const float sy = static_cast<float>(pixelsPerScreenUnit_.height) / screenSize_.y;
  float x0 = quad[0].x, y0 = quad[0].y, x1 = quad[0].x, y1 = quad[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, quad[i].x), y0 = std::min(y0, quad[i].y);
    x1 = std::max(x1, quad[i].x), y1 = std::max(y1, quad[i].y);
  }
  const int px0 = static_cast<int>(std::floor((x0 + viewOffset.x) * sx)) - 1;
  const int py0 = static_cast<int>(std::floor((y0 + viewOffset.y) * sy)) - 1;
  const int px1 = static_cast<int>(std::ceil((x1 + viewOffset.x) * sx)) + 1;
  const int py1 = static_cast<int>(std::ceil((y1 + viewOffset.y) * sy)) + 1;
  const ScissorRect r =
      Intersection({px0, py0, px1 - px0, py1 - py0, true},
                   {0, 0, pixelsPerScreenUnit_.width, pixelsPerScreenUnit_.height, true});
  return scissor.enabled ? Intersection(r, scissor) : r;
}

// The quads that stand the same, at the same place in the same run, before the first change and
// after the last are left as the kept picture shows them; those between, as they were and as they
// are, mark the part to draw again. None when that is most of the screen.
std::optional<ScissorRect> SceneRenderer::ChangedPart(ScissorRect viewport) {
  QuadBatches(frameBatches_, frameQuads_.size() / 4, frameQuadBatch_);
  QuadBatches(batches_, quads_.size() / 4, quadBatch_);
  const std::size_t before = frameQuadBatch_.size(), now = quadBatch_.size();
  const auto sameQuad = [&](std::size_t a, std::size_t b) {
    const int ba = frameQuadBatch_[a], bb = quadBatch_[b];
    if ((ba < 0) != (bb < 0)) return false;
    if (ba >= 0) {
      const QuadBatch& x = frameBatches_[static_cast<std::size_t>(ba)];
      const QuadBatch& y = batches_[static_cast<std::size_t>(bb)];
      if (!(x.scissor == y.scissor) || x.layer != y.layer) return false;
    }
    return std::memcmp(&frameQuads_[a * 4], &quads_[b * 4], 4 * sizeof(QuadVertex)) == 0;
  };
  std::size_t head = 0, tail = 0;
  while (head < std::min(before, now) && sameQuad(head, head)) ++head;
  while (tail < std::min(before, now) - head && sameQuad(before - 1 - tail, now - 1 - tail)) ++tail;
  ScissorRect changed;
  const auto mark = [&](const std::vector<QuadVertex>& quads, const std::vector<QuadBatch>& batches,
                        const std::vector<int>& quadBatch, std::size_t end) {
    for (std::size_t q = head; q < end; ++q) {
      // Changes in the world's own quads come with a changed world.
      if (quadBatch[q] < 0 ||
          batches[static_cast<std::size_t>(quadBatch[q])].layer != QuadLayer::Ui)
        return false;
      changed = Union(changed, QuadPixels(&quads[q * 4],
                                          batches[static_cast<std::size_t>(quadBatch[q])].scissor));
    }
    return true;
  };
  if (!mark(frameQuads_, frameBatches_, frameQuadBatch_, before - tail) ||
      !mark(quads_, batches_, quadBatch_, now - tail))
    return std::nullopt;
  // What changed lies wholly outside its clip: drawn whole, as nothing here tells it apart.
  if (!changed.enabled) return std::nullopt;
  const long long area = static_cast<long long>(changed.width) * changed.height;
  if (area * 2 > static_cast<long long>(viewport.width) * viewport.height) return std::nullopt;
  return changed;
}

// Over the kept picture of the whole, the world laid back from its own kept picture and the UI
// drawn again, in the part only; that part of the kept picture is then this frame's.
void SceneRenderer::DrawFramePart(int framebufferWidth, int framebufferHeight, ScissorRect viewport,
                                  ScissorRect part) {
  const ScissorRect drawn{viewport.x + part.x, viewport.y + part.y, part.width, part.height, true};
  device_.CopyToWindow(keptFrame_, {0, 0, framebufferWidth, framebufferHeight, true});
  device_.CopyToWindow(keptWorld_, drawn);
  device_.Upload(stream_, quads_.data(), static_cast<int>(quads_.size() / 4));
  device_.SetDepth(false, false);
  device_.SetClip(part);
  SubmitQuads(QuadLayer::Ui,
              shift_ * glm::ortho(0.0f, screenSize_.x, 0.0f, screenSize_.y, -1.0f, 1.0f));
  device_.SetClip({});
  device_.CopyWindowTo(keptFrame_, drawn);
  framePictureKept_ = true;
  stats_.framePartDrawn = part.width * part.height;
}
