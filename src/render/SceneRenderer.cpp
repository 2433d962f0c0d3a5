#include "render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/picking/Camera.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FinalComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPointer.h"
#include "render/MeshShapes.h"

// What a quad's fragment samples (the quad shader's vKind).
static constexpr float kQuadKindSprite = 0;
static constexpr float kQuadKindGlyph = 1;
static constexpr float kQuadKindSoft = 2;
static constexpr int kMaxQuads = 16384;
static constexpr float kDisabledAlpha = 0.4f;
static constexpr float kPressedScale = 0.95f;
static constexpr float kPressedDarken = 0.8f;
static constexpr int kPuffsPerSystem = 10;
static constexpr int kShadowMapSize = 1024;
static constexpr int kShadowUnit = 2;
// The part of the world that casts and takes shadows: a box this wide around a point this far in
// front of the camera.
static constexpr float kShadowReach = 6;
static constexpr float kShadowFocus = 5;

static const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform mat4 uLightViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vLight;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vLight = uLightViewProjection * world;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProjection * world;
}
)";

static const char* kLitFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec4 vLight;
uniform mediump sampler2DShadow uShadow;
uniform int uShadowOn;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uTowardsLight;
uniform vec3 uKey;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uEye;
out vec4 fragColor;
void main() {
  vec3 toEye = normalize(uEye - vWorld);
  vec3 n = normalize(vNormal);
  // Surfaces are drawn from both sides: light the side that faces the eye.
  if (dot(n, toEye) < 0.0) n = -n;
  float lightness = 1.0;
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (uShadowOn == 1 && all(greaterThan(p, vec3(0.0))) && all(lessThan(p, vec3(1.0)))) {
    // Four taps a texel apart soften the shadow's edge.
    vec2 texel = 1.0 / vec2(textureSize(uShadow, 0));
    lightness = 0.25 * (texture(uShadow, vec3(p.xy + vec2(-0.5, -0.5) * texel, p.z)) +
                        texture(uShadow, vec3(p.xy + vec2(0.5, -0.5) * texel, p.z)) +
                        texture(uShadow, vec3(p.xy + vec2(-0.5, 0.5) * texel, p.z)) +
                        texture(uShadow, vec3(p.xy + vec2(0.5, 0.5) * texel, p.z)));
    lightness = mix(0.35, 1.0, lightness);
  }
  float diffuse = max(dot(n, uTowardsLight), 0.0) * lightness;
  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
  float specular = pow(max(dot(n, normalize(uTowardsLight + toEye)), 0.0), 24.0) * 0.18 * lightness;
  vec3 lit = uColor.rgb * (ambient + uKey * diffuse) + uKey * specular + uEmission;
  fragColor = vec4(min(lit, vec3(1.0)), uColor.a);
}
)";

static const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0); }
)";

static const char* kDepthFragment = R"(
void main() {}
)";

static const char* kQuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aKind;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
flat out int vKind;
void main() {
  vUv = aUv;
  vColor = aColor;
  vKind = int(aKind + 0.5);
  gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

static const char* kQuadFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in int vKind;
uniform sampler2D uSprites;
uniform sampler2D uGlyphs;
out vec4 fragColor;
void main() {
  if (vKind == 0) {
    fragColor = texture(uSprites, vUv) * vColor;
  } else if (vKind == 1) {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uGlyphs, vUv).r);
  } else {
    float d = length(vUv * 2.0 - 1.0);
    float soft = 1.0 - smoothstep(0.0, 1.0, d);
    fragColor = vec4(vColor.rgb, vColor.a * soft * soft);
  }
}
)";

static Vector4 ToVector(Color c) {
  return {c.r, c.g, c.b, c.a};
}
static Vector3 Rgb(Color c) {
  return {c.r, c.g, c.b};
}

SceneRenderer::SceneRenderer(GpuDevice& device, Log& log, Font& font, const SpriteAtlas& atlas)
    : device_(device), log_(log), font_(font), atlas_(atlas) {
  lit_ = device_.MakeShader(kLitVertex, kLitFragment);
  litUniforms_ = {device_.UniformLocation(lit_, "uModel"),
                  device_.UniformLocation(lit_, "uViewProjection"),
                  device_.UniformLocation(lit_, "uNormalMatrix"),
                  device_.UniformLocation(lit_, "uColor"),
                  device_.UniformLocation(lit_, "uEmission"),
                  device_.UniformLocation(lit_, "uTowardsLight"),
                  device_.UniformLocation(lit_, "uKey"),
                  device_.UniformLocation(lit_, "uSky"),
                  device_.UniformLocation(lit_, "uGround"),
                  device_.UniformLocation(lit_, "uEye")};
  litShadow_ = {device_.UniformLocation(lit_, "uLightViewProjection"),
                device_.UniformLocation(lit_, "uShadowOn")};
  device_.Use(lit_);
  device_.SetUniform(device_.UniformLocation(lit_, "uShadow"), kShadowUnit);
  depth_ = device_.MakeShader(kDepthVertex, kDepthFragment);
  depthUniforms_ = {device_.UniformLocation(depth_, "uModel"),
                    device_.UniformLocation(depth_, "uViewProjection")};
  shadowMap_ = device_.MakeDepthTarget(kShadowMapSize);
  quadShader_ = device_.MakeShader(kQuadVertex, kQuadFragment);
  quadTransform_ = device_.UniformLocation(quadShader_, "uTransform");
  device_.Use(quadShader_);
  device_.SetUniform(device_.UniformLocation(quadShader_, "uSprites"), 0);
  device_.SetUniform(device_.UniformLocation(quadShader_, "uGlyphs"), 1);

  spriteTexture_ =
      device_.MakeTexture(SpriteAtlas::kSize, SpriteAtlas::kSize, 4, atlas_.pixels().data());
  if (font_.loaded()) {
    glyphTexture_ =
        device_.MakeTexture(Font::kAtlasSize, Font::kAtlasSize, 1, font_.atlas().data(), true);
  }
  stream_ = device_.MakeQuadStream(kMaxQuads);
  const MeshData box = BoxShape();
  placeholderMesh_ = device_.MakeMesh(box.vertices, box.indices);
  bounds_[&placeholderMesh_] = {Vector3(-0.5f), Vector3(0.5f)};

  opaque_.reserve(512);
  transparent_.reserve(128);
  uiMeshes_.reserve(32);
  sprites_.reserve(256);
  quads_.reserve(static_cast<std::size_t>(kMaxQuads) * 4);
  batches_.reserve(256);
  glyphs_.reserve(1024);
  canvases_.reserve(8);
}

SceneRenderer::~SceneRenderer() {
  for (auto& [name, mesh] : meshes_) device_.Destroy(mesh);
  device_.Destroy(placeholderMesh_);
  device_.Destroy(stream_);
  device_.Destroy(spriteTexture_);
  device_.Destroy(glyphTexture_);
  device_.Destroy(lit_);
  device_.Destroy(depth_);
  device_.Destroy(shadowMap_);
  device_.Destroy(quadShader_);
}

const MeshHandle& SceneRenderer::MeshFor(const std::string& name, bool& known) {
  known = true;
  auto it = meshes_.find(name);
  if (it != meshes_.end()) return it->second;
  if (std::optional<MeshData> shape = ShapeNamed(name)) {
    const MeshHandle& made =
        meshes_.emplace(name, device_.MakeMesh(shape->vertices, shape->indices)).first->second;
    Bounds b{Vector3(1e9f), Vector3(-1e9f)};
    for (const LitVertex& v : shape->vertices)
      b = {glm::min(b.min, v.position), glm::max(b.max, v.position)};
    bounds_[&made] = b;
    return made;
  }
  known = false;
  if (reported_.insert("mesh " + name).second) {
    log_.Warning("render: no mesh named \"" + name + "\"; a placeholder is drawn");
  }
  return placeholderMesh_;
}

const SpriteAtlas::Region& SceneRenderer::SpriteFor(std::string_view name) {
  if (name.empty()) return atlas_.white();
  if (const SpriteAtlas::Region* r = atlas_.Find(name)) return *r;
  // The lookup allocates only the first time a name is missed.
  if (reported_.find(name) == reported_.end()) {
    reported_.emplace(name);
    log_.Warning("render: no sprite named \"" + std::string(name) + "\"; a placeholder is drawn");
  }
  return atlas_.placeholder();
}

// ---- the 3D view ----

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
  (draw.color.w < 1 ? transparent : opaque).push_back(draw);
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

// A small hash of an index, in [0, 1): puffs differ from each other but not from run to run.
static float Scatter(int i, int salt) {
  std::uint32_t h =
      static_cast<std::uint32_t>(i) * 2654435761u + static_cast<std::uint32_t>(salt) * 40503u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFFu) / 65536.0f;
}

// Soft puffs that rise, spread and fade, placed by the system's own time so that a replay draws
// the same smoke.
void SceneRenderer::CollectParticles(const GameObject& object, const Camera& camera) {
  const auto* system = object.GetComponent<ParticleSystem>();
  const float t = static_cast<float>(system->time());
  const float duration = std::max(system->duration, 0.1f);
  const float life = std::min(1.6f, duration);
  const Vector3 origin = object.transform().position();
  const float scale = std::max(object.transform().lossyScale().x, 0.05f);
  const Quaternion facing = camera.transform().rotation();
  const Vector3 right = facing * Vector3(1, 0, 0), up = facing * Vector3(0, 1, 0);
  for (int i = 0; i < kPuffsPerSystem; ++i) {
    const float born =
        (duration - life) * static_cast<float>(i) / kPuffsPerSystem + 0.05f * Scatter(i, 1);
    float age = t - born;
    if (system->loop) age = std::fmod(age + duration, duration);
    if (age < 0 || age >= life) continue;
    const float k = age / life;
    const Vector3 drift{(Scatter(i, 2) - 0.5f) * 0.5f, 0.35f + 0.3f * Scatter(i, 3),
                        (Scatter(i, 4) - 0.5f) * 0.3f};
    const Vector3 centre = origin + (up * 0.25f + drift * age * 0.7f) * scale;
    const float half = scale * (0.12f + 0.35f * k);
    const Vector3 r = right * half, u = up * half;
    const Vector4 color{0.92f, 0.9f, 1.0f, 0.55f * (1 - k) * std::min(1.0f, age * 8)};
    AddQuad(centre - r - u, centre + r - u, centre + r + u, centre - r + u, {0, 0, 1, 1}, color,
            kQuadKindSoft);
  }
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
  // By GL name (creation order), not address: the order picks which coplanar face shows.
  std::sort(opaque_.begin(), opaque_.end(),
            [](const MeshDraw& a, const MeshDraw& b) { return a.mesh->vao < b.mesh->vao; });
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
  device_.BeginDepthPass(shadowMap_);
  device_.Use(depth_);
  device_.SetUniform(depthUniforms_.viewProjection, lightViewProjection_);
  for (const MeshDraw& d : opaque_) {
    device_.SetUniform(depthUniforms_.model, d.model);
    device_.Draw(*d.mesh);
  }
  device_.EndDepthPass();
}

// ---- quads: particles and UI ----

void SceneRenderer::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector4 uv, Vector4 color,
                            float kind) {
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

void SceneRenderer::AddImage(const Rect& screen, const std::string& sprite, float fillAmount,
                             Vector4 color, const UiState& state) {
  const SpriteAtlas::Region& r = SpriteFor(sprite);
  const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
  if (fill <= 0 || screen.empty()) return;
  // Nine parts: the border keeps its size (shrunk when the box is smaller than two borders).
  const float bx = std::min(r.border, screen.width / 2), by = std::min(r.border, screen.height / 2);
  const float du = (r.u1 - r.u0) * (r.width ? r.border / static_cast<float>(r.width) : 0);
  const float dv = (r.v1 - r.v0) * (r.height ? r.border / static_cast<float>(r.height) : 0);
  const float xs[4] = {screen.x, screen.x + bx, screen.xMax() - bx, screen.xMax()};
  const float ys[4] = {screen.y, screen.y + by, screen.yMax() - by, screen.yMax()};
  const float us[4] = {r.u0, r.u0 + du, r.u1 - du, r.u1};
  // Rows of the picture run down, screen y runs up.
  const float vs[4] = {r.v1, r.v1 - dv, r.v0 + dv, r.v0};
  const float cutX = screen.x + screen.width * fill;
  const int parts = r.border > 0 ? 3 : 1;
  for (int j = 0; j < parts; ++j) {
    for (int i = 0; i < parts; ++i) {
      const int i0 = parts == 1 ? 0 : i, i1 = parts == 1 ? 3 : i + 1;
      const int j0 = parts == 1 ? 0 : j, j1 = parts == 1 ? 3 : j + 1;
      float x0 = xs[i0], x1 = xs[i1], u0 = us[i0], u1 = us[i1];
      if (x0 >= cutX) continue;
      if (x1 > cutX) {
        u1 = u0 + (u1 - u0) * (cutX - x0) / (x1 - x0);
        x1 = cutX;
      }
      const float y0 = ys[j0], y1 = ys[j1];
      if (x1 <= x0 || y1 <= y0) continue;
      AddQuad({x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, {u0, vs[j0], u1, vs[j1]}, color,
              kQuadKindSprite);
    }
  }
  (void)state;
}

void SceneRenderer::AddText(const Rect& screen, std::string_view text, float pixelSize,
                            TextAnchor alignment, Vector4 color, const UiState&) {
  glyphs_.clear();
  font_.LayOut(text, pixelSize, screen, alignment, glyphs_);
  for (const Font::PlacedGlyph& g : glyphs_) {
    AddQuad({g.x0, g.y0, 0}, {g.x1, g.y0, 0}, {g.x1, g.y1, 0}, {g.x0, g.y1, 0},
            {g.u0, g.v0, g.u1, g.v1}, color, kQuadKindGlyph);
  }
}

static Rect Scaled(const Rect& r, float s) {
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

static Rect ScaledAbout(const Rect& r, Vector2 centre, float s) {
  return {centre.x + (r.x - centre.x) * s, centre.y + (r.y - centre.y) * s, r.width * s,
          r.height * s};
}

void SceneRenderer::CollectUi(GameObject& object, const RectTransform::Placement& parent,
                              UiState state, float scaleFactor, const Selectable* pressed) {
  if (!object.activeSelf()) return;
  if (auto* nested = FinalComponent<Canvas>(object); nested && !nested->enabled()) return;
  const auto* rect = FinalComponent<RectTransform>(object);
  const RectTransform::Placement mine = rect ? rect->PlacementIn(parent) : parent;
  Rect screen = Scaled(mine.WorldRect(), scaleFactor);

  bool clips = false;
  bool showOwnGraphic = true;
  for (const auto& c : object.components()) {
    if (!c->enabled()) continue;
    if (auto* selectable = dynamic_cast<const Selectable*>(c.get())) {
      if (!selectable->interactable) state.alpha *= kDisabledAlpha;
      if (selectable == pressed) state.darken *= kPressedDarken;
    } else if (auto* mask = dynamic_cast<const Mask*>(c.get())) {
      clips = true;
      showOwnGraphic = mask->showMaskGraphic;
    } else if (dynamic_cast<const RectMask2D*>(c.get())) {
      clips = true;
    }
  }
  if (pressed && pressed->gameObject() == &object) {
    // A pressed button shrinks a little about its centre, with what it holds.
    screen = ScaledAbout(screen, screen.center(), kPressedScale);
  }
  if (showOwnGraphic) {
    for (const auto& c : object.components()) {
      if (!c->enabled()) continue;
      if (auto* renderer = dynamic_cast<const MeshRenderer*>(c.get())) {
        // A 3D object in the UI (the shop's product view): drawn where it stands in the order.
        CloseBatch(&state, QuadLayer::Ui);
        const std::size_t before = uiMeshes_.size();
        AddMesh(object, *renderer, Matrix4(1), uiMeshes_, uiMeshes_);
        if (uiMeshes_.size() > before)
          batches_.push_back({batchStart_, 0, {}, QuadLayer::Ui, static_cast<int>(before)});
        continue;
      }
      const auto* graphic = dynamic_cast<const Graphic*>(c.get());
      if (!graphic) continue;
      Vector4 color = ToVector(graphic->color);
      color = {color.x * state.darken, color.y * state.darken, color.z * state.darken,
               color.w * state.alpha};
      if (color.w <= 0) continue;
      if (auto* image = dynamic_cast<const Image*>(graphic)) {
        AddImage(screen, image->sprite, image->fillAmount, color, state);
      } else if (auto* text = dynamic_cast<const Text*>(graphic)) {
        AddText(screen, text->text, text->fontSize * scaleFactor * mine.scale.y, text->alignment,
                color, state);
      }
    }
  }
  if (clips) {
    CloseBatch(&state, QuadLayer::Ui);
    state.clip = state.clipped ? Rect::Intersect(state.clip, screen) : screen;
    state.clipped = true;
  }
  const Transform& t = object.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = *t.GetChild(i)->gameObject();
    if (pressed && pressed->gameObject() == &object) {
      // Children follow their pressed button's shrink through a scaled placement.
      RectTransform::Placement shrunk = mine;
      const Vector2 centre = (screen.center()) / scaleFactor;
      shrunk.pivotPosition = centre + (mine.pivotPosition - centre) * kPressedScale;
      shrunk.scale = mine.scale * kPressedScale;
      CollectUi(child, shrunk, state, scaleFactor, nullptr);
    } else {
      CollectUi(child, mine, state, scaleFactor, pressed);
    }
  }
  if (clips) CloseBatch(&state, QuadLayer::Ui);
}

void SceneRenderer::CollectCanvas(Canvas& canvas, const Scene& scene) {
  const UiPointer* pointer = scene.FindSystem<UiPointer>();
  const Selectable* pressed = pointer ? pointer->pressedSelectable() : nullptr;
  const UiState state{{0, 0, screenSize_.x, screenSize_.y}, false, 1, 1};
  const float scaleFactor = canvas.scaleFactor();
  GameObject& root = *canvas.gameObject();
  const RectTransform::Placement placement = canvas.placement();
  for (const auto& c : root.components()) {
    if (!c->enabled()) continue;
    if (auto* image = dynamic_cast<const Image*>(c.get())) {
      AddImage(Scaled(placement.WorldRect(), scaleFactor), image->sprite, image->fillAmount,
               ToVector(image->color), state);
    }
  }
  for (int i = 0; i < root.transform().childCount(); ++i) {
    CollectUi(*root.transform().GetChild(i)->gameObject(), placement, state, scaleFactor, pressed);
  }
  CloseBatch(&state, QuadLayer::Ui);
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
      SetLitFrame(projection, {screenSize_.x / 2, screenSize_.y / 2, -1e6f}, false);
      device_.SetScissor({});
      device_.SetDepth(true, true);
      SubmitMesh(uiMeshes_[static_cast<std::size_t>(b.mesh)]);
      device_.SetDepth(false, false);
      quadsInUse = false;
      continue;
    }
    if (!quadsInUse) {
      device_.Use(quadShader_);
      quadsInUse = true;
    }
    device_.SetScissor(b.scissor);
    device_.DrawQuads(stream_, b.first, b.count);
  }
  device_.SetScissor({});
}

// ---- icons ----

void SceneRenderer::CollectModel(const GameObject& o, const Matrix4& rootInverse) {
  if (!o.activeSelf()) return;
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (auto* renderer = dynamic_cast<const MeshRenderer*>(c.get())) {
      const std::size_t at = uiMeshes_.size();
      AddMesh(o, *renderer, Matrix4(1), uiMeshes_, uiMeshes_);
      if (uiMeshes_.size() > at) uiMeshes_.back().model = rootInverse * uiMeshes_.back().model;
    }
  }
  const Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) CollectModel(*t.GetChild(i)->gameObject(), rootInverse);
}

void SceneRenderer::RenderIcon(const GameObject& model, const SpriteAtlas::Region& region) {
  uiMeshes_.clear();
  CollectModel(model, glm::inverse(model.transform().localToWorldMatrix()));
  if (uiMeshes_.empty()) return;
  // Three-quarter view: turned a little about the upright, looked at a little from above.
  const Matrix4 view = glm::mat4_cast(QuaternionFromEuler({-20, 35, 0}));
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
  const float half = std::max(hi.x - lo.x, hi.y - lo.y) * 0.55f + 1e-4f;
  // Rows of the atlas run down the picture while GL's run up: the view is flipped to match.
  const Matrix4 flip = glm::scale(Matrix4(1), Vector3(1, -1, 1));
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

// ---- the frame ----

// The main camera (the first enabled one on an active object tagged "MainCamera"), else the first
// enabled camera; found without the list Camera::main builds.
static Camera* ViewCamera(const Scene& scene) {
  Camera* main = nullptr;
  Camera* any = nullptr;
  scene.ForEachActive([&](GameObject& o) {
    for (const auto& c : o.components()) {
      auto* camera = dynamic_cast<Camera*>(c.get());
      if (!camera || !camera->enabled()) continue;
      if (!any) any = camera;
      if (o.CompareTag("MainCamera")) {
        main = camera;
        return false;
      }
    }
    return true;
  });
  return main ? main : any;
}

void SceneRenderer::Draw(const Scene& scene, int framebufferWidth, int framebufferHeight,
                         ScissorRect viewport) {
  opaque_.clear();
  transparent_.clear();
  uiMeshes_.clear();
  sprites_.clear();
  stats_ = {};
  quads_.clear();
  batches_.clear();
  batchStart_ = 0;
  pixelsPerScreenUnit_ = viewport;
  screenSize_ = {static_cast<float>(scene.engine().screenWidth()),
                 static_cast<float>(scene.engine().screenHeight())};

  Camera* camera = ViewCamera(scene);
  const long long drawsBefore = device_.drawCalls();
  // The shake moves the whole picture: a shift in clip space, in screen pixels.
  shift_ = glm::translate(
      Matrix4(1), Vector3(2 * viewOffset.x / screenSize_.x, 2 * viewOffset.y / screenSize_.y, 0));
  Matrix4 viewProjection(1);
  if (camera) {
    viewProjection = shift_ * camera->projectionMatrix() * camera->worldToCameraMatrix();
    camera_ = camera;
    const Matrix4 view = camera->worldToCameraMatrix();
    GameObject& root = *const_cast<Scene&>(scene).root();
    for (int i = 0; i < root.transform().childCount(); ++i) {
      CollectWorld(*root.transform().GetChild(i)->gameObject(), view);
    }
    CloseBatch(nullptr, QuadLayer::Particles);
    AddSprites();
    DrawShadowMap(*camera);
  }
  device_.BeginPass(framebufferWidth, framebufferHeight, viewport, letterbox,
                    camera ? camera->backgroundColor : letterbox);

  canvases_.clear();
  scene.ForEachActive([&](GameObject& o) {
    if (Canvas* c = FinalComponent<Canvas>(o); c && c->enabled() && c->isRootCanvas())
      canvases_.push_back(c);
    return true;
  });
  // By sorting order, scene order among equals; an insertion sort, as stable_sort would allocate.
  for (std::size_t i = 1; i < canvases_.size(); ++i) {
    for (std::size_t j = i; j > 0 && canvases_[j - 1]->sortingOrder > canvases_[j]->sortingOrder;
         --j) {
      std::swap(canvases_[j - 1], canvases_[j]);
    }
  }
  for (Canvas* canvas : canvases_) CollectCanvas(*canvas, scene);

  device_.Upload(stream_, quads_.data(), static_cast<int>(quads_.size() / 4));
  if (camera) {
    SubmitWorld(*camera, viewProjection);
    device_.SetDepth(false, false);
    SubmitQuads(QuadLayer::Sprites, viewProjection);
    device_.SetDepth(true, false);
    SubmitQuads(QuadLayer::Particles, viewProjection);
  }
  device_.ClearDepth();
  device_.SetDepth(false, false);
  const Matrix4 ui = shift_ * glm::ortho(0.0f, screenSize_.x, 0.0f, screenSize_.y, -1.0f, 1.0f);
  SubmitQuads(QuadLayer::Ui, ui);
  stats_.drawCalls = static_cast<int>(device_.drawCalls() - drawsBefore);
  stats_.quads = static_cast<int>(quads_.size() / 4);
  stats_.meshes += static_cast<int>(uiMeshes_.size());
}

// ---- the window's overlay ----

void SceneRenderer::BeginOverlay() {
  quads_.clear();
  batches_.clear();
  batchStart_ = 0;
}

static constexpr float kNoDarken = 1;

void SceneRenderer::OverlayImage(const Rect& screen, const std::string& sprite, Color color) {
  const UiState state{{0, 0, screenSize_.x, screenSize_.y}, false, 1, kNoDarken};
  AddImage(screen, sprite, 1, ToVector(color), state);
}

void SceneRenderer::OverlayText(const Rect& screen, std::string_view text, float pixelSize,
                                TextAnchor alignment, Color color) {
  const UiState state{{0, 0, screenSize_.x, screenSize_.y}, false, 1, kNoDarken};
  AddText(screen, text, pixelSize, alignment, ToVector(color), state);
}

void SceneRenderer::EndOverlay() {
  CloseBatch(nullptr, QuadLayer::Ui);
  device_.Upload(stream_, quads_.data(), static_cast<int>(quads_.size() / 4));
  device_.ClearDepth();
  device_.SetDepth(false, false);
  const long long drawsBefore = device_.drawCalls();
  SubmitQuads(QuadLayer::Ui,
              shift_ * glm::ortho(0.0f, screenSize_.x, 0.0f, screenSize_.y, -1.0f, 1.0f));
  stats_.drawCalls += static_cast<int>(device_.drawCalls() - drawsBefore);
  stats_.quads += static_cast<int>(quads_.size() / 4);
}
