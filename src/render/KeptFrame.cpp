#include <cstring>

#include "render/RenderPasses.h"
#include "render/SceneRenderer.h"

// A still screen (an open shop nobody scrolls, over a still room) draws the same picture frame
// after frame: once the world is as before and so is everything the UI sends the GL (its quads,
// their batches, the models standing in it), the whole picture is kept and copied back.

static bool SameBatch(const auto& a, const auto& b) {
  return a.first == b.first && a.count == b.count && a.scissor == b.scissor && a.layer == b.layer &&
         a.mesh == b.mesh;
}

bool SceneRenderer::FrameAsBefore(bool worldAsBefore, bool hasWorld, bool covered,
                                  int framebufferWidth, int framebufferHeight,
                                  ScissorRect viewport) {
  const FrameRecord now{shift_,   viewport, framebufferWidth,    framebufferHeight,
                        hasWorld, covered,  ToVector(letterbox), device_.texturePasses()};
  // A world under an opaque screen is not drawn: only the screen over it counts.
  bool same = (!hasWorld || covered || worldAsBefore) && now == frameRecord_ &&
              frameQuads_.size() == quads_.size() && frameBatches_.size() == batches_.size() &&
              frameMeshes_.size() == uiMeshes_.size();
  same = same && (quads_.empty() || std::memcmp(frameQuads_.data(), quads_.data(),
                                                quads_.size() * sizeof(QuadVertex)) == 0);
  for (std::size_t i = 0; same && i < batches_.size(); ++i)
    same = SameBatch(frameBatches_[i], batches_[i]);
  for (std::size_t i = 0; same && i < uiMeshes_.size(); ++i)
    same = SameMeshDraw(frameMeshes_[i], uiMeshes_[i]);
  if (same) return true;
  frameRecord_ = now;
  frameQuads_.assign(quads_.begin(), quads_.end());
  frameBatches_.assign(batches_.begin(), batches_.end());
  frameMeshes_.assign(uiMeshes_.begin(), uiMeshes_.end());
  framePictureKept_ = false;
  return false;
}

// Copied the second frame the picture is the same, as the world's is.
bool SceneRenderer::KeepFramePicture(int framebufferWidth, int framebufferHeight) {
  if (keptFrame_.color.width != framebufferWidth || keptFrame_.color.height != framebufferHeight) {
    device_.Destroy(keptFrame_);
    keptFrame_ = device_.MakeColorTarget(framebufferWidth, framebufferHeight, 1, false);
  }
  if (!keptFrame_.framebuffer) return false;
  device_.CopyWindowTo(keptFrame_, {0, 0, framebufferWidth, framebufferHeight, true});
  return true;
}
