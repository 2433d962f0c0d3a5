#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/MeshShapes.h"
#include "engine/math/Math.h"
#include "render/MipLevels.h"

class Log;

// The renderer's only door to GL ES 3: resources are small handles made once and used by value
// (zero means none); a frame is a pass begun, pipelines applied, draws, and the pass ended.

struct ShaderHandle {
  unsigned program = 0;
};
struct TextureHandle {
  unsigned id = 0;
  int width = 0, height = 0;
};
// Indexed triangles with a fixed vertex layout.
struct MeshHandle {
  unsigned vao = 0, vbo = 0, ibo = 0;
  int indexCount = 0;
};
// A vertex buffer refilled every frame (UI quads, particles), drawn as triangles in ranges.
struct StreamHandle {
  unsigned vao = 0, vbo = 0, ibo = 0;
  int capacity = 0;  // quads
};

// A corner of a flat quad: 2D UI, text and camera-facing sprites share it.
struct QuadVertex {
  float x, y, z;
  float u, v;
  std::uint8_t r, g, b, a;
  float kind;  // what the fragment samples: see kQuadKind* in SceneRenderer.cpp
};

// A depth picture to draw into and then sample with depth comparison (a shadow map).
struct DepthTargetHandle {
  unsigned framebuffer = 0;
  TextureHandle depth;
};

// A colour picture to draw into and then sample (the world at a scale of its own), with a depth
// buffer; drawn multisampled and resolved into color when samples > 1.
struct ColorTargetHandle {
  unsigned framebuffer = 0, multisampled = 0, msColor = 0, depth = 0;
  TextureHandle color;
};

struct ScissorRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool enabled = false;
  friend bool operator==(const ScissorRect&, const ScissorRect&) = default;
};

// The box around both (either not enabled: the other).
inline ScissorRect Union(const ScissorRect& a, const ScissorRect& b) {
  if (!a.enabled) return b;
  if (!b.enabled) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width);
  const int y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0, true};
}

// What both cover; not enabled where that is nothing.
inline ScissorRect Intersection(const ScissorRect& a, const ScissorRect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.width, b.x + b.width);
  const int y1 = std::min(a.y + a.height, b.y + b.height);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0, true};
}

inline bool Overlap(const ScissorRect& a, const ScissorRect& b) {
  return a.enabled && b.enabled && Intersection(a, b).enabled;
}

enum class Blend { Opaque, Alpha };

class GpuDevice {
 public:
  // Needs the window's GL context current; desktopGl for a desktop GL 3.3 core context, whose
  // shaders name their version differently.
  GpuDevice(Log& log, bool desktopGl);
  ~GpuDevice();
  GpuDevice(const GpuDevice&) = delete;
  GpuDevice& operator=(const GpuDevice&) = delete;

  ShaderHandle MakeShader(const char* vertexBody, const char* fragmentBody);
  int UniformLocation(ShaderHandle shader, const char* name) const;
  MeshHandle MakeMesh(const std::vector<LitVertex>& vertices,
                      const std::vector<std::uint32_t>& indices);
  StreamHandle MakeQuadStream(int quads);
  // channels: 1 (alpha only, as for glyphs) or 4 (RGBA).
  // mipmapped: for pictures drawn much smaller than they were made (glyphs). madeLevels: its
  // levels made beforehand (MakeMipChain, on a thread), used where this device makes them on
  // the CPU; empty or null: made here as needed.
  TextureHandle MakeTexture(int width, int height, int channels, const std::uint8_t* pixels,
                            bool mipmapped = false, const MipChain* madeLevels = nullptr);
  // Writes the first rows of an RGBA texture (rows packed); the rest keep what they had.
  void WriteRows(const TextureHandle& texture, int rows, const std::uint8_t* rgba);
  DepthTargetHandle MakeDepthTarget(int size);
  // smooth: sampled with filtering (stretched); else texel by texel (laid over at its own size).
  ColorTargetHandle MakeColorTarget(int width, int height, int samples, bool smooth = true);
  void Destroy(ColorTargetHandle& c);
  void Destroy(DepthTargetHandle& d);
  void Destroy(ShaderHandle& s);
  void Destroy(MeshHandle& m);
  void Destroy(StreamHandle& s);
  void Destroy(TextureHandle& t);

  // The drawable area of the window (a letterbox inside the framebuffer), cleared unless a copy
  // is to cover all of it (colour and depth are then left as they are).
  void BeginPass(int framebufferWidth, int framebufferHeight, ScissorRect viewport, Color bars,
                 Color clear, bool cleared = true);
  // Draws go to the depth target until EndDepthPass; then to the window again, as before. With
  // region enabled, only that part of the target (in its texels) is cleared and drawn.
  void BeginDepthPass(const DepthTargetHandle& target, ScissorRect region = {});
  void EndDepthPass();
  // Draws go to the colour target, cleared, until EndColorPass; then to the window again.
  void BeginColorPass(const ColorTargetHandle& target, Color clear);
  void EndColorPass(const ColorTargetHandle& target);
  // Copies a region of the window's picture into the same region of a colour target (one sample).
  void CopyWindowTo(const ColorTargetHandle& target, ScissorRect region);
  // The way back; false, with nothing done, where the window's picture is multisampled (a copy
  // cannot go there).
  bool CopyToWindow(const ColorTargetHandle& target, ScissorRect region);
  bool CanCopyToWindow() const { return !windowMultisampled_; }
  // Draws go into a region of a texture (with a depth buffer of their own), cleared to
  // transparent, until EndTexturePass; then to the window again.
  void BeginTexturePass(const TextureHandle& texture, ScissorRect region);
  void EndTexturePass();
  void ClearDepth();
  // Ends a frame's commands: waits, if need be, until the GL has drawn the frame before this
  // one, so that no more than two frames are ever queued (as a swap chain would allow) and a
  // window without vsync does not pile up frames and their memory.
  void EndFrame();
  void SetDepth(bool test, bool write);
  void SetBlend(Blend blend);
  void SetScissor(const ScissorRect& rect);
  // A part of the viewport (as a scissor is given) that every scissor is cut to from now on; a
  // disabled one lifts it.
  void SetClip(const ScissorRect& clip);
  void Use(ShaderHandle shader);
  void SetUniform(int location, const Matrix4& m);
  void SetUniform(int location, const glm::mat3& m);
  void SetUniform(int location, Vector4 v);
  void SetUniform(int location, Vector3 v);
  void SetUniform(int location, int v);
  void BindTexture(int unit, TextureHandle texture);
  void Draw(const MeshHandle& mesh);
  void Upload(const StreamHandle& stream, const QuadVertex* vertices, int quads);
  void DrawQuads(const StreamHandle& stream, int firstQuad, int quads);
  // Lower-left origin, RGBA rows bottom to top.
  void ReadPixels(int x, int y, int width, int height, std::vector<std::uint8_t>& rgba) const;
  // Returns once the GL has carried out everything asked of it so far.
  void Finish() const;

  // Draws since the device was made.
  long long drawCalls() const { return drawCalls_; }
  // Passes into a texture since the device was made: a texture's picture may have changed.
  long long texturePasses() const { return texturePasses_; }

 private:
  // Copies a region between two framebuffers (0: the window's) at the same place in each.
  void CopyRegion(unsigned read, unsigned draw, ScissorRect region);
  unsigned Compile(unsigned type, const char* body);

  Log& log_;
  bool desktopGl_;
  // Mesa's software drivers, whose mipmaps MakeTexture makes itself (see MipLevels.h).
  bool softwareMipmaps_ = false;
  ScissorRect viewport_;
  unsigned textureFramebuffer_ = 0, textureDepth_ = 0;
  int textureDepthWidth_ = 0, textureDepthHeight_ = 0;
  ScissorRect scissor_;
  ScissorRect clip_;
  long long drawCalls_ = 0;
  long long texturePasses_ = 0;
  bool windowMultisampled_ = false;
  void* lastFrameFence_ = nullptr;
  Blend blend_ = Blend::Opaque;
};
