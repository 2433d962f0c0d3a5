#include "render/SceneRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshShapes.h"
#include "engine/picking/Camera.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FinalComponent.h"
#include "render/RenderPasses.h"
#include "render/RenderShaders.h"

SceneRenderer::SceneRenderer(GpuDevice& device, Log& log, MeshLookup meshes, MeshLookup smallMeshes)
    : device_(device), log_(log), meshLookup_(meshes), smallMeshLookup_(smallMeshes) {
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

  stream_ = device_.MakeQuadStream(kMaxQuads);
  const MeshData box = BoxShape();
  placeholderMesh_ = device_.MakeMesh(box.vertices, box.indices);
  bounds_[&placeholderMesh_] = {Vector3(-0.5f), Vector3(0.5f)};

  opaque_.reserve(512);
  shadowCasters_.reserve(512);
  transparent_.reserve(128);
  uiMeshes_.reserve(32);
  sprites_.reserve(256);
  quads_.reserve(static_cast<std::size_t>(kMaxQuads) * 4);
  batches_.reserve(256);
  glyphs_.reserve(1024);
  canvases_.reserve(8);
}

void SceneRenderer::UsePictures(Font& font, const SpriteAtlas& atlas) {
  font_ = &font;
  atlas_ = &atlas;
  device_.Destroy(spriteTexture_);
  device_.Destroy(glyphTexture_);
  // Only the painted rows are sent; icons are drawn below them later (RenderIcon).
  spriteTexture_ = device_.MakeTexture(SpriteAtlas::kSize, SpriteAtlas::kSize, 4, nullptr);
  device_.WriteRows(spriteTexture_, atlas.rows(), atlas.pixels().data());
  spriteRowsDefined_ = atlas.rows();
  if (font.loaded()) {
    glyphTexture_ = device_.MakeTexture(Font::kAtlasWidth, Font::kAtlasHeight, 1,
                                        font.atlas().data(), true, &font.mipLevels());
  }
}

SceneRenderer::~SceneRenderer() {
  for (auto& [name, mesh] : meshes_) device_.Destroy(mesh);
  for (auto& [name, mesh] : smallMeshes_) device_.Destroy(mesh);
  device_.Destroy(placeholderMesh_);
  device_.Destroy(stream_);
  device_.Destroy(spriteTexture_);
  device_.Destroy(glyphTexture_);
  device_.Destroy(lit_);
  device_.Destroy(depth_);
  device_.Destroy(shadowMap_);
  device_.Destroy(worldTarget_);
  device_.Destroy(keptWorld_);
  device_.Destroy(keptFrame_);
  device_.Destroy(quadShader_);
}

const MeshHandle& SceneRenderer::MeshFor(const std::string& name, bool& known) {
  known = true;
  auto it = meshes_.find(name);
  if (it != meshes_.end()) return it->second;
  if (std::optional<MeshData> shape = meshLookup_ ? meshLookup_(name) : std::nullopt) {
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
  if (name.empty()) return atlas_->white();
  if (const SpriteAtlas::Region* r = atlas_->Find(name)) return *r;
  // The lookup allocates only the first time a name is missed.
  if (reported_.find(name) == reported_.end()) {
    reported_.emplace(name);
    log_.Warning("render: no sprite named \"" + std::string(name) + "\"; a placeholder is drawn");
  }
  return atlas_->placeholder();
}

// Layouts of texts that have not been drawn for a while (closed panels, removed cards) go, now
// and then, so that the kept ones stay about as many as the texts on screen.
void SceneRenderer::ForgetUnusedTextLayouts() {
  constexpr long long kEvery = 600;
  if (frame_ % kEvery != 0) return;
  for (auto it = textLayouts_.begin(); it != textLayouts_.end();) {
    it = frame_ - it->second.usedInFrame >= kEvery ? textLayouts_.erase(it) : std::next(it);
  }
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
  ++frame_;
  ForgetUnusedTextLayouts();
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
  bool worldAsBefore = false;
  const long long drawsBefore = device_.drawCalls();
  // The shake moves the whole picture: a shift in clip space, in screen pixels.
  shift_ = glm::translate(
      Matrix4(1), Vector3(2 * viewOffset.x / screenSize_.x, 2 * viewOffset.y / screenSize_.y, 0));
  Matrix4 viewProjection(1);
  std::size_t worldQuads = 0;
  if (camera) {
    viewProjection = shift_ * camera->projectionMatrix() * camera->worldToCameraMatrix();
    camera_ = camera;
    const Matrix4 view = camera->worldToCameraMatrix();
    const Matrix4 projection = camera->projectionMatrix();
    perspective_ = projection[3][3] == 0;
    pixelsPerUnit_ = std::abs(projection[1][1]) * static_cast<float>(viewport.height) *
                     std::clamp(worldScale, 0.1f, 1.0f) / 2;
    GameObject& root = *const_cast<Scene&>(scene).root();
    for (int i = 0; i < root.transform().childCount(); ++i) {
      CollectWorld(*root.transform().GetChild(i)->gameObject(), view);
    }
    pixelsPerUnit_ = 0;
    CloseBatch(nullptr, QuadLayer::Particles);
    AddSprites();
    worldQuads = quads_.size();
  }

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
  worldCovered_ = false;
  for (Canvas* canvas : canvases_) CollectCanvas(*canvas, scene);

  // Under an opaque screen (the loading screen) the world is neither drawn nor shadowed, nor
  // recorded: the kept picture and record stay those of the last frame that drew it, so the next
  // frame that shows the world compares with them and draws it as it is then.
  const bool covered = camera && worldCovered_;
  if (covered) {
    stats_.worldCovered = 1;
  } else if (camera) {
    DrawShadowMap(*camera);
    worldAsBefore = WorldAsBefore(viewProjection, *camera, framebufferWidth, framebufferHeight,
                                  viewport, worldQuads);
  }
  // A multisampled window (the page's) cannot take a copy: its frames are always drawn.
  std::optional<ScissorRect> part;
  const bool frameAsBefore = device_.CanCopyToWindow() &&
                             FrameAsBefore(worldAsBefore, camera != nullptr, covered,
                                           framebufferWidth, framebufferHeight, viewport, part);
  const bool copyFrame = frameAsBefore && framePictureKept_;
  // Some of the UI changed over a world laid from its kept picture: only that part is drawn again,
  // over the kept picture of the whole, and kept in turn.
  const bool drawPart = part && worldAsBefore && worldPictureKept_ && worldScale >= 1;
  // A kept picture copied back covers the whole framebuffer: nothing to clear under it.
  device_.BeginPass(framebufferWidth, framebufferHeight, viewport, letterbox,
                    camera ? camera->backgroundColor : letterbox, !copyFrame && !drawPart);
  if (copyFrame || drawPart) {
    if (copyFrame) {
      device_.CopyToWindow(keptFrame_, {0, 0, framebufferWidth, framebufferHeight, true});
      stats_.frameKept = 1;
    } else {
      DrawFramePart(framebufferWidth, framebufferHeight, viewport, *part);
    }
    stats_.worldKept = camera && !covered ? 1 : 0;
    CountFrame(drawsBefore);
    return;
  }

  // The quad that lays a world drawn at a scale of its own, or the kept picture of the window's
  // world, over the viewport (rows of a colour target run up, as the screen's do).
  worldQuad_ = -1;
  const bool layKept = worldAsBefore && worldPictureKept_;
  if (camera && !covered && (worldScale < 1 || layKept)) {
    Vector4 uv{0, 0, 1, 1};
    if (worldScale >= 1) {
      const float w = static_cast<float>(framebufferWidth);
      const float h = static_cast<float>(framebufferHeight);
      uv = {static_cast<float>(viewport.x) / w, static_cast<float>(viewport.y) / h,
            static_cast<float>(viewport.x + viewport.width) / w,
            static_cast<float>(viewport.y + viewport.height) / h};
    }
    const std::size_t at = quads_.size();
    AddQuad({0, 0, 0}, {screenSize_.x, 0, 0}, {screenSize_.x, screenSize_.y, 0},
            {0, screenSize_.y, 0}, uv, {1, 1, 1, 1}, kQuadKindSprite);
    if (quads_.size() > at) worldQuad_ = static_cast<int>(at / 4);
  }
  device_.Upload(stream_, quads_.data(), static_cast<int>(quads_.size() / 4));
  if (camera && layKept && worldQuad_ >= 0) {
    if (worldScale < 1 || !device_.CopyToWindow(keptWorld_, viewport)) {
      LayWorld(worldScale < 1 ? worldTarget_.color : keptWorld_.color);
    }
    stats_.worldKept = 1;
  } else if (camera && !covered) {
    const bool scaled = BeginScaledWorld(camera->backgroundColor);
    SubmitWorld(*camera, viewProjection);
    device_.SetDepth(false, false);
    SubmitQuads(QuadLayer::Sprites, viewProjection);
    device_.SetDepth(true, false);
    SubmitQuads(QuadLayer::Particles, viewProjection);
    if (scaled) {
      EndScaledWorld();
      worldPictureKept_ = true;
    } else if (worldAsBefore) {
      worldPictureKept_ = KeepPicture(keptWorld_, framebufferWidth, framebufferHeight, viewport);
    }
  }
  // Only the meshes standing in the UI test depth; a clear is a pass over every pixel (over
  // every sample of a multisampled page).
  if (!uiMeshes_.empty()) device_.ClearDepth();
  device_.SetDepth(false, false);
  const Matrix4 ui = shift_ * glm::ortho(0.0f, screenSize_.x, 0.0f, screenSize_.y, -1.0f, 1.0f);
  SubmitQuads(QuadLayer::Ui, ui);
  if (frameAsBefore) {
    framePictureKept_ = KeepPicture(keptFrame_, framebufferWidth, framebufferHeight,
                                    {0, 0, framebufferWidth, framebufferHeight, true});
  }
  CountFrame(drawsBefore);
}

void SceneRenderer::CountFrame(long long drawsBefore) {
  stats_.drawCalls = static_cast<int>(device_.drawCalls() - drawsBefore);
  stats_.quads = static_cast<int>(quads_.size() / 4);
  stats_.meshes += static_cast<int>(uiMeshes_.size());
}
