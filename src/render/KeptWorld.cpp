#include <algorithm>
#include <cstring>

#include "engine/core/Transform.h"
#include "engine/picking/Camera.h"
#include "render/RenderPasses.h"
#include "render/SceneRenderer.h"

// A still room (or one behind a panel) draws the same world frame after frame: its picture is
// kept and laid over the viewport again, and only the UI is drawn over it. Anything the world is
// drawn from (the camera, the light, every mesh's matrix and material, sprites, particles, the
// textures) is compared with the frame before; any change draws the world again.

bool SceneRenderer::WorldAsBefore(const Matrix4& viewProjection, const Camera& camera,
                                  int framebufferWidth, int framebufferHeight, ScissorRect viewport,
                                  std::size_t worldQuads) {
  const WorldRecord now{viewProjection,
                        lightViewProjection_,
                        camera.transform().position(),
                        lighting.towardsLight,
                        ToVector(lighting.key),
                        ToVector(lighting.skyAmbient),
                        ToVector(lighting.groundAmbient),
                        ToVector(camera.backgroundColor),
                        viewport,
                        framebufferWidth,
                        framebufferHeight,
                        worldScale < 1 ? std::max(1, worldSamples) : 1,
                        std::clamp(worldScale, 0.1f, 1.0f),
                        device_.texturePasses()};
  const std::size_t opaque = opaque_.size();
  bool same = now == worldRecord_ && worldDraws_.size() == opaque + transparent_.size() &&
              worldQuads_.size() == worldQuads;
  for (std::size_t i = 0; same && i < worldDraws_.size(); ++i) {
    same = SameMeshDraw(worldDraws_[i], i < opaque ? opaque_[i] : transparent_[i - opaque]);
  }
  same = same && (worldQuads == 0 || std::memcmp(worldQuads_.data(), quads_.data(),
                                                 worldQuads * sizeof(QuadVertex)) == 0);
  if (same) return true;
  worldRecord_ = now;
  worldDraws_.assign(opaque_.begin(), opaque_.end());
  worldDraws_.insert(worldDraws_.end(), transparent_.begin(), transparent_.end());
  worldQuads_.assign(quads_.begin(), quads_.begin() + static_cast<std::ptrdiff_t>(worldQuads));
  worldPictureKept_ = false;
  return false;
}

// A region of the window's picture copied into a target of the framebuffer's size (made or
// made again as needed); false when there is no such target. Kept pictures are copied the second
// frame they are the same: a picture that changes every frame pays no copy.
bool SceneRenderer::KeepPicture(ColorTargetHandle& target, int framebufferWidth,
                                int framebufferHeight, ScissorRect region) {
  if (target.color.width != framebufferWidth || target.color.height != framebufferHeight) {
    device_.Destroy(target);
    target = device_.MakeColorTarget(framebufferWidth, framebufferHeight, 1, false);
  }
  if (!target.framebuffer) return false;
  device_.CopyWindowTo(target, region);
  return true;
}
