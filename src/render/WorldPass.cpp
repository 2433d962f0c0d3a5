#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/picking/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FinalComponent.h"
#include "render/RenderPasses.h"
#include "render/SceneRenderer.h"

// The 3D view: opaque meshes near to far, see-through ones far to near, then the sprites over
// them.

void SceneRenderer::AddMesh(const GameObject& o, const MeshRenderer& renderer, const Matrix4& view,
                            std::vector<MeshDraw>& opaque, std::vector<MeshDraw>& transparent) {
  const Material& m = renderer.material;
  bool known = true;
  const MeshHandle& mesh = MeshFor(renderer.mesh, known);
  MeshDraw draw{&mesh, o.transform().localToWorldMatrix(), ToVector(m.color), {0, 0, 0}, 0};
  if (!known) draw.color = {1, 0, 1, 1};
  if (m.IsKeywordEnabled("_EMISSION")) {
    draw.emission = Rgb(m.color) * Rgb(m.GetColor("_EmissionColor")) * 0.9f;
  }
  draw.depth = (view * draw.model[3]).z;
  if (known && pixelsPerUnit_ > 0)
    draw.mesh = &DetailFor(renderer.mesh, mesh, draw.model, draw.depth);
  (draw.color.w < 1 ? transparent : opaque).push_back(draw);
}

// A round part of this radius on screen or less, in pixels, shows no difference between its
// facets and the fewer ones of its small shape: sixteen segments (the small shapes') stray at
// most 2 % of the radius from the circle, half a pixel at this radius.
static constexpr float kSmallRadiusPixels = 24;

const MeshHandle& SceneRenderer::DetailFor(const std::string& name, const MeshHandle& full,
                                           const Matrix4& model, float depth) {
  if (!smallShapes || !smallMeshLookup_ || (perspective_ && depth <= 0.01f)) return full;
  const auto b = bounds_.find(&full);
  if (b == bounds_.end()) return full;
  // The shapes are round about their upright: the radius is the wider of the two across.
  const Vector3 extent = b->second.max - b->second.min;
  const float scale = std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])),
                                glm::length(Vector3(model[2]))});
  float radius = std::max(extent.x, extent.z) / 2 * scale * pixelsPerUnit_;
  if (perspective_) radius /= depth;
  if (radius > kSmallRadiusPixels) return full;
  auto it = smallMeshes_.find(name);
  if (it == smallMeshes_.end()) {
    MeshHandle made;
    if (std::optional<MeshData> shape = smallMeshLookup_(name))
      made = device_.MakeMesh(shape->vertices, shape->indices);
    it = smallMeshes_.emplace(name, made).first;
    if (made.vao) bounds_[&it->second] = b->second;
  }
  if (!it->second.vao) return full;
  ++stats_.smallMeshes;
  return it->second;
}

// Everything but the canvases' trees: what stands in the UI is drawn with it.
void SceneRenderer::CollectWorld(const GameObject& o, const Matrix4& view) {
  if (!o.activeSelf() || FinalComponent<Canvas>(o)) return;
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (auto* renderer = dynamic_cast<const MeshRenderer*>(c.get())) {
      AddMesh(o, *renderer, view, opaque_, transparent_);
    } else if (auto* particles = dynamic_cast<const ParticleSystem*>(c.get())) {
      if (particles->isPlaying()) CollectParticles(o, *camera_);
    } else if (auto* sprite = dynamic_cast<const SpriteRenderer*>(c.get())) {
      sprites_.push_back({sprite, static_cast<int>(sprites_.size())});
    }
  }
  const Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) CollectWorld(*t.GetChild(i)->gameObject(), view);
}

// The sprites the walk found, by sorting order and then scene order, as quads in the world.
void SceneRenderer::AddSprites() {
  std::sort(sprites_.begin(), sprites_.end(), [](const SpriteDraw& a, const SpriteDraw& b) {
    if (a.renderer->sortingOrder != b.renderer->sortingOrder)
      return a.renderer->sortingOrder < b.renderer->sortingOrder;
    return a.order < b.order;
  });
  for (const SpriteDraw& d : sprites_) {
    const SpriteRenderer& s = *d.renderer;
    const SpriteAtlas::Region& r = SpriteFor(s.sprite);
    const Matrix4 m = s.transform().localToWorldMatrix();
    const auto corner = [&](float x, float y) { return Vector3(m * Vector4(x, y, 0, 1)); };
    // The picture's rows run down, the sprite's y runs up.
    Vector4 uv{r.u0, r.v1, r.u1, r.v0};
    if (s.flipX) std::swap(uv.x, uv.z);
    if (s.flipY) std::swap(uv.y, uv.w);
    AddQuad(corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f), corner(-0.5f, 0.5f), uv,
            ToVector(s.color), kQuadKindSprite);
  }
  CloseBatch(nullptr, QuadLayer::Sprites);
  stats_.sprites = static_cast<int>(sprites_.size());
}

void SceneRenderer::SubmitWorld(const Camera& camera, const Matrix4& viewProjection) {
  // Near to far, so that the depth test drops what is hidden before it is shaded; at one depth by
  // GL name (creation order), not address, since the order picks which coplanar face shows.
  std::sort(opaque_.begin(), opaque_.end(), [](const MeshDraw& a, const MeshDraw& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.mesh->vao < b.mesh->vao;
  });
  std::sort(transparent_.begin(), transparent_.end(),
            [](const MeshDraw& a, const MeshDraw& b) { return a.depth > b.depth; });
  SetLitFrame(viewProjection, camera.transform().position(), true);
  const auto submit = [&](const std::vector<MeshDraw>& draws) {
    for (const MeshDraw& d : draws) SubmitMesh(d);
  };
  device_.SetDepth(true, true);
  device_.SetBlend(Blend::Opaque);
  submit(opaque_);
  device_.SetBlend(Blend::Alpha);
  device_.SetDepth(true, false);
  submit(transparent_);
  stats_.meshes = static_cast<int>(opaque_.size() + transparent_.size());
}

void SceneRenderer::SetLitFrame(const Matrix4& viewProjection, Vector3 eye, bool shadows) {
  device_.Use(lit_);
  const bool on = shadows && shadowMap_.framebuffer != 0;
  device_.SetUniform(litShadow_.on, on ? 1 : 0);
  device_.SetUniform(litShadow_.lightViewProjection, lightViewProjection_);
  device_.BindTexture(kShadowUnit, shadowMap_.depth);
  device_.SetUniform(litUniforms_.viewProjection, viewProjection);
  device_.SetUniform(litUniforms_.towardsLight, glm::normalize(lighting.towardsLight));
  device_.SetUniform(litUniforms_.key, Rgb(lighting.key));
  device_.SetUniform(litUniforms_.sky, Rgb(lighting.skyAmbient));
  device_.SetUniform(litUniforms_.ground, Rgb(lighting.groundAmbient));
  device_.SetUniform(litUniforms_.eye, eye);
}

void SceneRenderer::SubmitMesh(const MeshDraw& d) {
  device_.SetUniform(litUniforms_.model, d.model);
  device_.SetUniform(litUniforms_.normalMatrix, glm::transpose(glm::inverse(glm::mat3(d.model))));
  device_.SetUniform(litUniforms_.color, d.color);
  device_.SetUniform(litUniforms_.emission, d.emission);
  device_.Draw(*d.mesh);
}
