/*
 * Draws a game object and its children into one region of the sprite atlas as an icon. The
 * object's meshes are gathered relative to its root, measured in a tilted view, then drawn with an
 * orthographic projection fitted to them. Both steps work through uiMeshes_, a list the UI's own
 * models also use, so whatever it held beforehand is lost.
 */
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "render/SceneRenderer.h"

// Returning on an inactive object also drops its whole subtree, while a disabled component drops
// only itself.
void SceneRenderer::CollectModel(const GameObject& o, const Matrix4& rootInverse) {
  if (!o.activeSelf()) return;
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (auto* renderer = dynamic_cast<const MeshRenderer*>(c.get())) {
      const std::size_t at = uiMeshes_.size();
      AddMesh(o, *renderer, Matrix4(1), uiMeshes_, uiMeshes_);
      // AddMesh may add nothing, and then back() would be an earlier mesh, already multiplied
      // once. The product cancels the root's place in the world, so the icon looks the same
      // wherever the model stands.
      if (uiMeshes_.size() > at) uiMeshes_.back().model = rootInverse * uiMeshes_.back().model;
    }
  }
  const Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) CollectModel(*t.GetChild(i)->gameObject(), rootInverse);
}

void SceneRenderer::RenderIcon(const GameObject& model, const SpriteAtlas::Region& region) {
  // The GL leaves a texture's unwritten rows undefined: cleared once, so that icons' padding is.
  if (spriteRowsDefined_ < SpriteAtlas::kSize) {
    device_.BeginTexturePass(spriteTexture_, {0, spriteRowsDefined_, SpriteAtlas::kSize,
                                              SpriteAtlas::kSize - spriteRowsDefined_, true});
    device_.EndTexturePass();
    spriteRowsDefined_ = SpriteAtlas::kSize;
  }
  uiMeshes_.clear();
  CollectModel(model, glm::inverse(model.transform().localToWorldMatrix()));
  if (uiMeshes_.empty()) return;
  // Three-quarter view: turned a little about the upright, looked at a little from above.
  const Matrix4 view = glm::mat4_cast(QuaternionFromEuler({-20, 35, 0}));
  // Inverted bounds, so the first corner replaces both.
  Vector3 lo(1e9f), hi(-1e9f);
  for (const MeshDraw& d : uiMeshes_) {
    const Bounds& b = bounds_[d.mesh];
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 p{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                      corner & 4 ? b.max.z : b.min.z};
      const Vector3 v = Vector3(view * d.model * Vector4(p, 1));
      lo = glm::min(lo, v), hi = glm::max(hi, v);
    }
  }
  const Vector2 centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
  // Half of the larger side plus a tenth: a model 2 units wide gets 1.1. The tiny addition keeps
  // the projection from dividing by zero.
  const float half = std::max(hi.x - lo.x, hi.y - lo.y) * 0.55f + 1e-4f;
  // Rows of the atlas run down the picture while GL's run up: the view is flipped to match.
  const Matrix4 flip = glm::scale(Matrix4(1), Vector3(1, -1, 1));
  // Smaller z is nearer here: with z from -0.5 to 0.5 the planes are 1.5 and -1.5, one unit beyond
  // the model at each end.
  const Matrix4 projection = flip * glm::ortho(centre.x - half, centre.x + half, centre.y - half,
                                               centre.y + half, 1 - lo.z, -hi.z - 1);
  const Vector3 eye = Vector3(glm::inverse(view) * Vector4(centre.x, centre.y, lo.z - 10, 1));
  const auto size = static_cast<float>(SpriteAtlas::kSize);
  device_.BeginTexturePass(spriteTexture_, {static_cast<int>(std::lround(region.u0 * size)),
                                            static_cast<int>(std::lround(region.v0 * size)),
                                            region.width, region.height, true});
  SetLitFrame(projection * view, eye, false);
  for (const MeshDraw& d : uiMeshes_) SubmitMesh(d);
  device_.EndTexturePass();
  uiMeshes_.clear();
}
