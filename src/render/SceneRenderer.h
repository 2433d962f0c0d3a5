#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/MeshShapes.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "render/Font.h"
#include "render/GpuDevice.h"

class Camera;
class Canvas;
class GameObject;
class Log;
class MeshRenderer;
class Scene;
class Selectable;
class SpriteRenderer;

// The light of a 3D view: one directional key light and a two-tone ambient fill.
struct Lighting {
  Vector3 towardsLight = glm::normalize(Vector3(-0.4f, 0.8f, -0.5f));
  Color key{1.0f, 0.88f, 0.72f, 1};
  Color skyAmbient{0.42f, 0.42f, 0.58f, 1};
  Color groundAmbient{0.22f, 0.17f, 0.22f, 1};
};

// What the last frame drew.
struct FrameStats {
  int drawCalls = 0;
  int meshes = 0;
  int quads = 0;
  int sprites = 0;
  int shadowMapDraws = 0;   // 1 when the shadow map was drawn again, 0 when it was kept
  int shadowMapTexels = 0;  // how much of it was drawn again (where something moved)
  int uiClippedOut = 0;     // UI objects skipped, with what they hold, as wholly clipped out
  int worldKept = 0;        // 1 when the world's picture was the last frame's, laid over again
  int worldCovered = 0;     // 1 when an opaque interface image hid the whole world: not drawn
  int smallMeshes = 0;      // meshes drawn with the fewer facets of their small shape
  int frameKept = 0;        // 1 when the whole picture was the last frame's, copied back
  int framePartDrawn = 0;   // pixels of the kept picture's interface drawn again (0: none or all)
};

// Draws a scene of the engine: the main camera's view of every MeshRenderer, SpriteRenderer and
// ParticleSystem, then every root Canvas on top by sorting order, in hierarchy order within one.
// Sprites lie over the meshes, by sorting order and then in scene order; each fills the unit
// square about its object's origin in the object's XY plane, so its transform sets its place,
// size (the scale), turn and depth. The walk fills
// lists that keep their capacity, so a frame like the one before allocates nothing.
// Draw (SceneRenderer.cpp) keeps the frame's order; each pass has a file of its own: the world
// (WorldPass.cpp), shadows (ShadowPass.cpp), particles (ParticlePass.cpp), the UI (UiPass.cpp),
// the quad stream they share (QuadBatching.cpp), icons (IconBaking.cpp) and the window's overlay
// (Overlay.cpp); the shaders are in RenderShaders.cpp.
class SceneRenderer {
 public:
  // Compiles the programs. A MeshRenderer's mesh is made from what meshes gives for its name, the
  // first time it is drawn; where it stands small in the 3D view, from what smallMeshes gives, if
  // anything (the same shape with fewer facets).
  SceneRenderer(GpuDevice& device, Log& log, MeshLookup meshes, MeshLookup smallMeshes = nullptr);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  // Uploads the atlas's sprites and the font's glyphs (a font that did not load leaves texts
  // undrawn), once, before the first frame; both must outlive the renderer. Until then they may
  // be in the making on other threads while the programs compile.
  void UsePictures(Font& font, const SpriteAtlas& atlas);

  // viewport: the letterboxed part of the framebuffer that shows the engine's screen.
  void Draw(const Scene& scene, int framebufferWidth, int framebufferHeight, ScissorRect viewport);

  // What the window itself shows over the scene, in the engine's screen pixels: after Draw,
  // images and texts between BeginOverlay and EndOverlay, drawn in that order on top.
  void BeginOverlay();
  void OverlayImage(const Rect& screen, const std::string& sprite, Color color);
  void OverlayText(const Rect& screen, std::string_view text, float pixelSize, TextAnchor alignment,
                   Color color);
  void EndOverlay();

  // Draws a model (its MeshRenderers and its children's, in the model's own frame) in a
  // three-quarter view into a region of the sprite atlas, filling it.
  void RenderIcon(const GameObject& model, const SpriteAtlas::Region& region);

  Lighting lighting;
  // The 3D world is drawn at this part of the viewport's pixels (at most 1) and stretched over
  // it, the UI and its text at the full density: a screen of very high density need not shade
  // the room's every pixel. samples: the world's multisampling then (1: none).
  float worldScale = 1;
  int worldSamples = 1;
  // False: every mesh with all its facets, however small it stands.
  bool smallShapes = true;
  // A shift of the whole view, in the engine's screen pixels (the vibration's shake).
  Vector2 viewOffset{0, 0};
  Color letterbox{0.106f, 0.071f, 0.149f, 1};
  const FrameStats& stats() const { return stats_; }

 private:
  struct MeshDraw {
    const MeshHandle* mesh;
    Matrix4 model;
    Vector4 color;
    Vector3 emission;
    float depth;  // along the camera's view, for the order of see-through surfaces
  };
  // Where a run of quads is drawn: over the world (UI), or in it.
  enum class QuadLayer { Ui, Particles, Sprites };
  // A run of quads, or (mesh >= 0) a mesh that stands in the UI, in the order they are drawn.
  struct QuadBatch {
    int first, count;
    ScissorRect scissor;
    QuadLayer layer;
    int mesh = -1;  // index into uiMeshes_
  };
  struct SpriteDraw {
    const SpriteRenderer* renderer;
    int order;  // scene order, for equal sorting orders
  };
  // What a UI subtree inherits: its clip, its opacity and a press in progress.
  struct UiState {
    Rect clip;
    bool clipped;
    float alpha;
    float darken;
  };

  // The world.
  void CollectWorld(const GameObject& object, const Matrix4& view);
  void AddMesh(const GameObject& object, const MeshRenderer& renderer, const Matrix4& view,
               std::vector<MeshDraw>& opaque, std::vector<MeshDraw>& transparent);
  void AddSprites();
  void SubmitWorld(const Camera& camera, const Matrix4& viewProjection);
  void SetLitFrame(const Matrix4& viewProjection, Vector3 eye, bool shadows);
  void SubmitMesh(const MeshDraw& d);
  // The world drawn at a scale of its own (WorldTarget.cpp).
  bool BeginScaledWorld(Color clear);
  void EndScaledWorld();
  void LayWorld(const TextureHandle& picture);
  // The world's picture kept while nothing in it changes (KeptWorld.cpp).
  bool WorldAsBefore(const Matrix4& viewProjection, const Camera& camera, int framebufferWidth,
                     int framebufferHeight, ScissorRect viewport, std::size_t worldQuads);
  // A region of the window's picture copied into target (KeptWorld.cpp; the frame's uses it too).
  bool KeepPicture(ColorTargetHandle& target, int framebufferWidth, int framebufferHeight,
                   ScissorRect region);
  // The whole picture kept while neither the world nor the UI changes (KeptFrame.cpp); where
  // only some of the UI's quads changed over a kept world, part is where (viewport pixels).
  bool FrameAsBefore(bool worldAsBefore, bool hasWorld, bool covered, int framebufferWidth,
                     int framebufferHeight, ScissorRect viewport, std::optional<ScissorRect>& part);
  std::optional<ScissorRect> ChangedPart(ScissorRect viewport);
  void DrawFramePart(int framebufferWidth, int framebufferHeight, ScissorRect viewport,
                     ScissorRect part);
  ScissorRect QuadPixels(const QuadVertex* quad, const ScissorRect& scissor) const;
  // The frame's draws, quads and meshes into stats_, at its end.
  void CountFrame(long long drawsBefore);
  // Shadows and particles.
  void DrawShadowMap(const Camera& camera);
  void CollectParticles(const GameObject& object, const Camera& camera);
  // The UI.
  void CollectCanvas(Canvas& canvas, const Scene& scene);
  void CollectUi(GameObject& object, const RectTransform::Placement& parent, UiState state,
                 float scaleFactor, const Selectable* pressed);
  void AddImage(const Rect& screen, const std::string& sprite, float fillAmount, Vector4 color,
                const UiState& state);
  // key: what the text belongs to, for keeping its layout from frame to frame (null: none).
  void AddText(const Rect& screen, std::string_view text, float pixelSize, TextAnchor alignment,
               Vector4 color, const UiState& state, const void* key = nullptr);
  void ForgetUnusedTextLayouts();
  // The quad stream.
  void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector4 uv, Vector4 color, float kind);
  void CloseBatch(const UiState* state, QuadLayer layer);
  void SubmitQuads(QuadLayer layer, const Matrix4& transform);
  // Meshes and sprites by name, made or found once.
  const MeshHandle& MeshFor(const std::string& name, bool& known);
  // The shape with fewer facets, where there is one and the mesh is small in the 3D view.
  const MeshHandle& DetailFor(const std::string& name, const MeshHandle& full, const Matrix4& model,
                              float depth);
  const SpriteAtlas::Region& SpriteFor(std::string_view name);

  GpuDevice& device_;
  Log& log_;
  Font* font_ = nullptr;
  const SpriteAtlas* atlas_ = nullptr;
  MeshLookup meshLookup_;
  MeshLookup smallMeshLookup_;
  // Pixels of the 3D view a unit spans at a depth of one (perspective) or anywhere (not); none
  // outside the world's walk.
  float pixelsPerUnit_ = 0;
  bool perspective_ = true;

  ShaderHandle lit_;
  struct {
    int model, viewProjection, normalMatrix, color, emission, towardsLight, key, sky, ground, eye;
  } litUniforms_{};
  struct {
    int lightViewProjection, on;
  } litShadow_{};
  ShaderHandle depth_;
  struct {
    int model, viewProjection;
  } depthUniforms_{};
  DepthTargetHandle shadowMap_;
  ColorTargetHandle worldTarget_;
  // What the last frame's world was drawn from, and whether its picture is kept (in keptWorld_,
  // or in worldTarget_ when the world is drawn at a scale of its own).
  struct WorldRecord {
    Matrix4 viewProjection{1}, lightViewProjection{1};
    Vector3 eye{0}, towardsLight{0};
    Vector4 key{0}, sky{0}, ground{0}, background{0};
    ScissorRect viewport;
    int framebufferWidth = 0, framebufferHeight = 0, samples = 0;
    float scale = 0;
    long long texturePasses = -1;
    friend bool operator==(const WorldRecord&, const WorldRecord&) = default;
  };
  WorldRecord worldRecord_;
  std::vector<MeshDraw> worldDraws_;
  std::vector<QuadVertex> worldQuads_;
  bool worldPictureKept_ = false;
  bool worldCovered_ = false;  // this frame's UI holds an opaque image over the whole screen
  ColorTargetHandle keptWorld_;
  // What the last frame's whole picture was drawn from, over its world; kept in keptFrame_.
  struct FrameRecord {
    Matrix4 shift{1};
    ScissorRect viewport;
    int framebufferWidth = 0, framebufferHeight = 0;
    bool hasWorld = false, covered = false;
    Vector4 letterbox{0};
    long long texturePasses = -1;
    friend bool operator==(const FrameRecord&, const FrameRecord&) = default;
  };
  FrameRecord frameRecord_;
  std::vector<QuadVertex> frameQuads_;
  std::vector<QuadBatch> frameBatches_;
  std::vector<MeshDraw> frameMeshes_;
  std::vector<int> frameQuadBatch_, quadBatch_;  // each quad's batch, in the kept and this frame
  bool framePictureKept_ = false;
  ColorTargetHandle keptFrame_;
  int worldTargetSamples_ = 0;
  int worldQuad_ = -1;  // the quad that lays the scaled world over the viewport
  Matrix4 lightViewProjection_{1};
  // What the kept shadow map shows: the casters and the light's view it was drawn with.
  struct ShadowCaster {
    const MeshHandle* mesh;
    Matrix4 model;
    ScissorRect texels;  // the part of the map it may cover
  };
  ScissorRect ShadowTexels(const MeshDraw& caster) const;
  void RedrawShadowMap(ScissorRect region);
  std::vector<ShadowCaster> shadowCasters_;
  Matrix4 keptLightViewProjection_{1};
  bool shadowMapKept_ = false;
  ShaderHandle quadShader_;
  int quadTransform_ = -1;
  TextureHandle spriteTexture_, glyphTexture_;
  int spriteRowsDefined_ = 0;  // the sprite texture's rows above this hold what was written
  StreamHandle stream_;

  void CollectModel(const GameObject& object, const Matrix4& rootInverse);

  std::map<std::string, MeshHandle, std::less<>> meshes_;
  std::map<std::string, MeshHandle, std::less<>> smallMeshes_;  // no vao: none for that name
  struct Bounds {
    Vector3 min, max;
  };
  std::map<const MeshHandle*, Bounds> bounds_;  // of each mesh made, for fitting icons
  MeshHandle placeholderMesh_;
  std::set<std::string, std::less<>> reported_;  // unknown names, logged once each

  std::vector<MeshDraw> opaque_, transparent_, uiMeshes_;
  std::vector<SpriteDraw> sprites_;
  const Camera* camera_ = nullptr;
  Matrix4 shift_{1};  // the view's shake, in clip space
  std::vector<QuadVertex> quads_;
  std::vector<QuadBatch> batches_;
  std::vector<Font::PlacedGlyph> glyphs_;
  // Each text's last layout, by the Text it belongs to. The inputs are kept with it, so that a
  // new Text where an old one was finds the old layout only when it is the same.
  struct TextLayout {
    std::string text;
    float pixelSize = 0;
    Rect box;
    TextAnchor alignment{};
    bool laidOut = false;
    long long usedInFrame = 0;
    std::vector<Font::PlacedGlyph> glyphs;
  };
  std::map<const void*, TextLayout> textLayouts_;
  long long frame_ = 0;
  std::vector<Canvas*> canvases_;
  int batchStart_ = 0;
  ScissorRect pixelsPerScreenUnit_;  // the viewport, to turn screen clips into scissors
  Vector2 screenSize_{1080, 1920};
  FrameStats stats_;
  bool overflowReported_ = false;
};
