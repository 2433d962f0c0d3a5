/*
 * Turns the renderer's requests into OpenGL ES 3 or desktop GL 3.3 calls: it makes and frees GPU
 * objects, runs drawing passes, and sets the state that draws depend on. BeginPass stores the
 * window's drawable area, and the depth, colour and texture passes return to that area when they
 * end, so it has to come before them in a frame. The last scissor is remembered to skip repeated
 * GL calls, and passes that change the real one reset that memory. Objects are passed around as
 * plain handles that the caller frees with Destroy.
 */
#include "render/GpuDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

// Byte alignment lets tightly packed rows of any width go up, such as a one-channel picture 5
// pixels wide; GL's default of 4 would expect padding after each row. GL_SAMPLES describes the
// framebuffer bound at this moment, so the window's must be bound when the device is made for
// windowMultisampled_ to be about the window.
GpuDevice::GpuDevice(Log& log, bool desktopGl) : log_(log), desktopGl_(desktopGl) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // glGetString may return null, from which a std::string cannot be built.
  const std::string name = renderer ? renderer : "";
  softwareMipmaps_ =
      name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLES, &samples);
  windowMultisampled_ = samples > 1;
}

// Frees just what the device made for its own use, and needs the GL context still current. Handles
// returned by the Make methods are not tracked here, so their holders destroy them first.
GpuDevice::~GpuDevice() {
  if (lastFrameFence_) glDeleteSync(static_cast<GLsync>(lastFrameFence_));
  if (textureFramebuffer_) glDeleteFramebuffers(1, &textureFramebuffer_);
  if (textureDepth_) glDeleteRenderbuffers(1, &textureDepth_);
}

// Puts the version line and the float precision before the body, so a body must not bring its own
// #version, which GLSL accepts only ahead of all other code. On failure the log gets up to 1023
// characters of the driver's message and the shader is still returned; linking it then fails and
// is logged by MakeShader as well.
unsigned GpuDevice::Compile(unsigned type, const char* body) {
  const std::string source = std::string(desktopGl_ ? "#version 330 core\n" : "#version 300 es\n") +
                             "precision highp float;\n" + body;
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    log_.Error(std::string("render: shader does not compile: ") + info);
  }
  return shader;
}

ShaderHandle GpuDevice::MakeShader(const char* vertexBody, const char* fragmentBody) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentBody);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Deleting an attached shader only marks it: GL keeps it until the program itself is deleted, so
  // nothing else has to remember vs and fs.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetProgramInfoLog(program, sizeof info, nullptr, info);
    log_.Error(std::string("render: shaders do not link: ") + info);
  }
  return {program};
}

// GL gives -1 for a name that the linked program does not use, and ignores a uniform set at -1, so
// a SetUniform call for a uniform the compiler dropped does nothing.
int GpuDevice::UniformLocation(ShaderHandle shader, const char* name) const {
  return glGetUniformLocation(shader.program, name);
}

// With a buffer bound, GL reads the pointer argument of its attribute and index calls as a byte
// offset into that buffer; this makes the cast.
static void* Offset(std::size_t bytes) {
  return reinterpret_cast<void*>(bytes);
}

// A buffer bound to target and filled with bytes of data (none: left to be streamed into).
static GLuint MakeBuffer(GLenum target, std::size_t bytes, const void* data, GLenum usage) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
  return buffer;
}

MeshHandle GpuDevice::MakeMesh(const std::vector<LitVertex>& vertices,
                               const std::vector<std::uint32_t>& indices) {
  MeshHandle m;
  glGenVertexArrays(1, &m.vao);
  // The vertex array must be bound before the index buffer, because it records that binding along
  // with the attribute layout. Draw then needs to bind only the vertex array.
  glBindVertexArray(m.vao);
  m.vbo = MakeBuffer(GL_ARRAY_BUFFER, vertices.size() * sizeof(LitVertex), vertices.data(),
                     GL_STATIC_DRAW);
  m.ibo = MakeBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t),
                     indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LitVertex),
                        Offset(offsetof(LitVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(LitVertex),
                        Offset(offsetof(LitVertex, normal)));
  // Unbound so that a later index buffer binding cannot replace the one recorded in this mesh.
  glBindVertexArray(0);
  m.indexCount = static_cast<int>(indices.size());
  return m;
}

// Allocates room for the given number of quads but leaves the vertices unset until Upload. The
// index buffer is filled here once for the full capacity, so a range of quads can be drawn without
// touching it again.
StreamHandle GpuDevice::MakeQuadStream(int quads) {
  StreamHandle s;
  s.capacity = quads;
  glGenVertexArrays(1, &s.vao);
  glBindVertexArray(s.vao);
  s.vbo = MakeBuffer(GL_ARRAY_BUFFER, static_cast<std::size_t>(quads) * 4 * sizeof(QuadVertex),
                     nullptr, GL_DYNAMIC_DRAW);
  // Every quad is two triangles of its four corners; the index pattern never changes.
  std::vector<std::uint32_t> indices;
  indices.reserve(static_cast<std::size_t>(quads) * 6);
  for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(quads); ++q) {
    // Quad 1, for example, owns vertices 4 to 7 and gets the indices 4, 5, 6, 4, 6, 7. The corners
    // must therefore be given in order around the quad, with the diagonal running from the first
    // to the third.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
  }
  s.ibo = MakeBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t),
                     indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        Offset(offsetof(QuadVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        Offset(offsetof(QuadVertex, u)));
  glEnableVertexAttribArray(2);
  // Normalised: the four colour bytes reach the shader as floats from 0 to 1, so 255 becomes 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex),
                        Offset(offsetof(QuadVertex, r)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        Offset(offsetof(QuadVertex, kind)));
  glBindVertexArray(0);
  return s;
}

// The chain below level 0. Mesa's software drivers take tens of milliseconds for the glyph
// atlas's; on them it is made here, as they make it, where the sides halve evenly down to 1.
// Elsewhere (a GPU, the browser) the GL's own is fast and keeps that GL's own look.
static void MakeMipLevels(int width, int height, int channels, const std::uint8_t* pixels,
                          bool here, const MipChain* made) {
  const auto powerOfTwo = [](int side) { return (side & (side - 1)) == 0; };
  // The CPU path needs the source pixels and sides that are powers of two; side & (side - 1)
  // clears the lowest set bit, giving 0 for 1024 but 512 for 768. In every other case the GL
  // builds the levels from level 0, and a chain passed in made is ignored.
  if (!here || !pixels || !powerOfTwo(width) || !powerOfTwo(height)) {
    glGenerateMipmap(GL_TEXTURE_2D);
    return;
  }
  const GLenum format = channels == 1 ? GL_R8 : GL_RGBA8;
  const GLenum layout = channels == 1 ? GL_RED : GL_RGBA;
  // Declared outside the if because made may point at it until the loop below ends.
  MipChain madeHere;
  if (!made || made->empty()) {
    madeHere = MakeMipChain(pixels, width, height, channels);
    made = &madeHere;
  }
  for (std::size_t i = 0; i < made->size(); ++i) {
    // Entry i of the chain is level i + 1, so the sizes are halved before each upload. A 2048x1024
    // texture gets 1024x512 as level 1, 2x1 as level 10 and 1x1 as level 11; the max keeps the
    // shorter side at 1 while the longer one still shrinks.
    width = std::max(width / 2, 1), height = std::max(height / 2, 1);
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), static_cast<GLint>(format), width,
                 height, 0, layout, GL_UNSIGNED_BYTE, (*made)[i].data());
  }
}

// Null pixels allocate the storage without filling it, as MakeColorTarget does. One channel is
// stored in red, which is where a shader has to read it. The texture is left bound on the active
// unit: MakeMipLevels works on that binding, and so does MakeColorTarget when it changes the
// filters.
TextureHandle GpuDevice::MakeTexture(int width, int height, int channels,
                                     const std::uint8_t* pixels, bool mipmapped,
                                     const MipChain* madeLevels) {
  TextureHandle t{0, width, height};
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  const GLenum format = channels == 1 ? GL_R8 : GL_RGBA8;
  const GLenum layout = channels == 1 ? GL_RED : GL_RGBA;
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, layout,
               GL_UNSIGNED_BYTE, pixels);
  if (mipmapped) MakeMipLevels(width, height, channels, pixels, softwareMipmaps_, madeLevels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

// Replaces rows of level 0 from v = 0 upwards and leaves any smaller levels as they were. The
// count must not exceed the texture's height, and each row must be texture.width * 4 bytes.
void GpuDevice::WriteRows(const TextureHandle& texture, int rows, const std::uint8_t* rgba) {
  if (rows <= 0) return;
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

DepthTargetHandle GpuDevice::MakeDepthTarget(int size) {
  DepthTargetHandle d;
  d.depth = {0, size, size};
  glGenTextures(1, &d.depth.id);
  glBindTexture(GL_TEXTURE_2D, d.depth.id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Makes a shadow sampler return the result of a comparison instead of the depth: 1 where the
  // reference is at or before the stored depth, 0 where something nearer was drawn. With linear
  // filtering the results of neighbouring texels may be blended, which softens the edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &d.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, d.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, d.depth.id, 0);
  // There is no colour attachment, so colour drawing and reading are turned off for this
  // framebuffer. The setting belongs to the framebuffer object and does not affect the window.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    log_.Warning("render: no depth target; the room is drawn without shadows");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Destroy(d);
    // The caller recognises failure by the zero framebuffer in the handle.
    return {};
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return d;
}

// Zero names are skipped and the handle is reset, so a partly made target or a second call does no
// harm. Other copies of the handle keep the deleted names and must not be used.
void GpuDevice::Destroy(DepthTargetHandle& d) {
  if (d.framebuffer) glDeleteFramebuffers(1, &d.framebuffer);
  Destroy(d.depth);
  d = {};
}

// The region limits drawing and clearing through the scissor alone. The viewport still spans the
// whole target, so the same projection lands on the same texels whether all of it or only a part
// is redrawn.
void GpuDevice::BeginDepthPass(const DepthTargetHandle& target, ScissorRect region) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  if (region.enabled) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(region.x, region.y, region.width, region.height);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glViewport(0, 0, target.depth.width, target.depth.height);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // glClear obeys the depth mask, so writes must be on before the clear or the old depth would
  // stay.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Pushes the stored depth back a little, so that lit surfaces do not shadow themselves.
  glEnable(GL_POLYGON_OFFSET_FILL);
  // The offset is 2 times the polygon's depth slope plus 4 of the smallest depth steps, so
  // surfaces seen at a steep angle are pushed back further.
  glPolygonOffset(2.0f, 4.0f);
}

// Returns to the window and to the viewport stored by BeginPass. Blending stays off and depth
// testing on as the pass set them, so the next draws choose their own with SetBlend and SetDepth.
void GpuDevice::EndDepthPass() {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
  scissor_ = {};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
}

// With samples above 1 there are two framebuffers: drawing goes to the multisampled one, and
// framebuffer, which holds the texture, only receives the resolved picture. Otherwise the texture
// is drawn into directly and multisampled stays 0, which the pass methods test for. If the target
// cannot be drawn into, a handle of zeros is returned.
ColorTargetHandle GpuDevice::MakeColorTarget(int width, int height, int samples, bool smooth) {
  ColorTargetHandle c;
  c.color = MakeTexture(width, height, 4, nullptr);
  if (!smooth) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  glGenFramebuffers(1, &c.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, c.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, c.color.id, 0);
  glGenRenderbuffers(1, &c.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, c.depth);
  if (samples > 1) {
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glGenRenderbuffers(1, &c.msColor);
    glBindRenderbuffer(GL_RENDERBUFFER, c.msColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenFramebuffers(1, &c.multisampled);
    glBindFramebuffer(GL_FRAMEBUFFER, c.multisampled);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, c.msColor);
  } else {
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  }
  // Attaches depth to whichever framebuffer was bound last, the multisampled one if there is one.
  // Its sample count has to match the colour's there, and the completeness check below covers that
  // same framebuffer.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, c.depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    log_.Warning("render: cannot draw into a colour target");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Destroy(c);
    return c;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return c;
}

void GpuDevice::Destroy(ColorTargetHandle& c) {
  if (c.framebuffer) glDeleteFramebuffers(1, &c.framebuffer);
  if (c.multisampled) glDeleteFramebuffers(1, &c.multisampled);
  if (c.msColor) glDeleteRenderbuffers(1, &c.msColor);
  if (c.depth) glDeleteRenderbuffers(1, &c.depth);
  Destroy(c.color);
  c = {};
}

void GpuDevice::BeginColorPass(const ColorTargetHandle& target, Color clear) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.multisampled ? target.multisampled : target.framebuffer);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, target.color.width, target.color.height);
  glClearColor(clear.r, clear.g, clear.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Forgets the remembered scissor, since the test was just turned off and the stored rectangle no
  // longer describes the GL state.
  scissor_ = {};
}

// Takes the same target as BeginColorPass. Its texture holds the new picture only after this call
// when it is multisampled, because the blit averages the samples into it; depth is not carried
// over.
void GpuDevice::EndColorPass(const ColorTargetHandle& target) {
  if (target.multisampled) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    const int w = target.color.width, h = target.color.height;
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
  scissor_ = {};
}

// The region is in framebuffer pixels from the lower left corner, unlike the rectangles of
// SetScissor, which start at the viewport's corner. Its enabled flag is not looked at. Source and
// destination rectangles are equal, which GL requires when the source is multisampled.
void GpuDevice::CopyRegion(unsigned read, unsigned draw, ScissorRect region) {
  // The scissor would cut the copy.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
  const int x1 = region.x + region.width, y1 = region.y + region.height;
  glBlitFramebuffer(region.x, region.y, x1, y1, region.x, region.y, x1, y1, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
  scissor_ = {};
}

void GpuDevice::CopyWindowTo(const ColorTargetHandle& target, ScissorRect region) {
  CopyRegion(0, target.framebuffer, region);
}

bool GpuDevice::CopyToWindow(const ColorTargetHandle& target, ScissorRect region) {
  if (windowMultisampled_) return false;
  CopyRegion(target.framebuffer, 0, region);
  return true;
}

// One framebuffer serves all textures, with the texture attached anew each time. Region sets both
// the viewport, so drawing is mapped into it, and the scissor, so the clear spares the rest of the
// texture.
void GpuDevice::BeginTexturePass(const TextureHandle& texture, ScissorRect region) {
  ++texturePasses_;
  if (!textureFramebuffer_) glGenFramebuffers(1, &textureFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id, 0);
  // The shared depth buffer is reallocated only when the size differs from the last one. Passes
  // alternating between a 256 and a 512 texture would reallocate it every time, while passes into
  // one texture reuse it.
  if (texture.width != textureDepthWidth_ || texture.height != textureDepthHeight_) {
    if (!textureDepth_) glGenRenderbuffers(1, &textureDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, textureDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.width, texture.height);
    textureDepthWidth_ = texture.width;
    textureDepthHeight_ = texture.height;
  }
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, textureDepth_);
  const GLenum color = GL_COLOR_ATTACHMENT0;
  glDrawBuffers(1, &color);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    log_.Warning("render: cannot draw into a texture");
  }
  glViewport(region.x, region.y, region.width, region.height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(region.x, region.y, region.width, region.height);
  glClearColor(0, 0, 0, 0);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
}

void GpuDevice::EndTexturePass() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
  glScissor(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
  scissor_ = {};
}

void GpuDevice::Destroy(ShaderHandle& s) {
  if (s.program) glDeleteProgram(s.program);
  s = {};
}
void GpuDevice::Destroy(MeshHandle& m) {
  if (m.vao) glDeleteVertexArrays(1, &m.vao);
  if (m.vbo) glDeleteBuffers(1, &m.vbo);
  if (m.ibo) glDeleteBuffers(1, &m.ibo);
  m = {};
}
void GpuDevice::Destroy(StreamHandle& s) {
  if (s.vao) glDeleteVertexArrays(1, &s.vao);
  if (s.vbo) glDeleteBuffers(1, &s.vbo);
  if (s.ibo) glDeleteBuffers(1, &s.ibo);
  s = {};
}
void GpuDevice::Destroy(TextureHandle& t) {
  if (t.id) glDeleteTextures(1, &t.id);
  t = {};
}

// Clears ignore the viewport but obey the scissor, hence the order: scissor off to reach the whole
// framebuffer, then on to stay inside the viewport. In a 1920x1080 framebuffer with a 1440x1080
// viewport at x = 240, everything is first cleared to bars, then the middle to clear. With cleared
// false both are skipped and only the state is set.
void GpuDevice::BeginPass(int framebufferWidth, int framebufferHeight, ScissorRect viewport,
                          Color bars, Color clear, bool cleared) {
  viewport_ = viewport;
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, framebufferWidth, framebufferHeight);
  // No bars (the viewport fills the framebuffer): one clear, not two over every pixel.
  const bool bare = viewport.x <= 0 && viewport.y <= 0 &&
                    viewport.x + viewport.width >= framebufferWidth &&
                    viewport.y + viewport.height >= framebufferHeight;
  const Color first = bare ? clear : bars;
  glClearColor(first.r, first.g, first.b, 1);
  glDepthMask(GL_TRUE);
  if (cleared) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
  if (!bare && cleared) {
    glClearColor(clear.r, clear.g, clear.b, 1);
    // Colour only, as the first clear already reset depth everywhere.
    glClear(GL_COLOR_BUFFER_BIT);
  }
  scissor_ = {};
  glDisable(GL_CULL_FACE);
  SetBlend(Blend::Opaque);
}

void GpuDevice::EndFrame() {
#ifdef __EMSCRIPTEN__
  // The browser paces the page's frames itself (and WebGL cannot wait on a fence).
  return;
#endif
  if (lastFrameFence_) {
    GLsync last = static_cast<GLsync>(lastFrameFence_);
    // Waits at most one second, given in nanoseconds. The flush bit makes sure the fence has been
    // sent to the GPU, without which it might never signal. After a timeout the frame simply goes
    // on.
    glClientWaitSync(last, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000);
    glDeleteSync(last);
  }
  lastFrameFence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

// Turns depth writes on for the clear and leaves them on. The current scissor limits the area
// cleared.
void GpuDevice::ClearDepth() {
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

// GL writes no depth while the test is disabled, so write has an effect on draws only together
// with test. LEQUAL lets a later draw at the same depth replace an earlier one.
void GpuDevice::SetDepth(bool test, bool write) {
  if (test) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(write ? GL_TRUE : GL_FALSE);
}

void GpuDevice::SetBlend(Blend blend) {
  blend_ = blend;
  if (blend == Blend::Opaque) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up properly in a transparent target: a
    // half-opaque pixel over empty leaves 0.5, where the colour factors would give 0.5 * 0.5 =
    // 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

// The rectangle is relative to the viewport's lower left corner, and a disabled one means the
// whole viewport. With a viewport at x = 100, 800 wide, a rectangle at x = 700, 300 wide runs from
// 800 to 1100 and is cut to 800 to 900.
void GpuDevice::SetScissor(const ScissorRect& rect) {
  if (rect == scissor_) return;
  scissor_ = rect;
  // Never outside the letterbox: the bars stay clean.
  int x0 = viewport_.x, y0 = viewport_.y;
  int x1 = viewport_.x + viewport_.width, y1 = viewport_.y + viewport_.height;
  for (const ScissorRect& cut : {rect, clip_}) {
    if (!cut.enabled) continue;
    x0 = std::max(x0, viewport_.x + cut.x);
    y0 = std::max(y0, viewport_.y + cut.y);
    x1 = std::min(x1, viewport_.x + cut.x + cut.width);
    y1 = std::min(y1, viewport_.y + cut.y + cut.height);
  }
  // Rectangles that do not meet give a negative size, which GL rejects, keeping the previous
  // scissor; zero makes it draw nothing instead.
  glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void GpuDevice::SetClip(const ScissorRect& clip) {
  clip_ = clip;
  const ScissorRect rect = scissor_;
  scissor_ = {-1, -1, -1, -1, true};  // set again, cut to the new clip
  SetScissor(rect);
}

void GpuDevice::Use(ShaderHandle shader) {
  glUseProgram(shader.program);
}
// Uniforms go to the program chosen by the last Use. GLM stores matrices by column as GL expects,
// so no transpose is asked for.
void GpuDevice::SetUniform(int location, const Matrix4& m) {
  glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m));
}
void GpuDevice::SetUniform(int location, const glm::mat3& m) {
  glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(m));
}
void GpuDevice::SetUniform(int location, Vector4 v) {
  glUniform4f(location, v.x, v.y, v.z, v.w);
}
void GpuDevice::SetUniform(int location, Vector3 v) {
  glUniform3f(location, v.x, v.y, v.z);
}
void GpuDevice::SetUniform(int location, int v) {
  glUniform1i(location, v);
}

// Leaves the unit active, and MakeTexture and WriteRows bind on the active unit. A texture needed
// for a draw must therefore be bound after such calls.
void GpuDevice::BindTexture(int unit, TextureHandle texture) {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture.id);
}

void GpuDevice::Draw(const MeshHandle& mesh) {
  glBindVertexArray(mesh.vao);
  glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
  ++drawCalls_;
}

// Overwrites the stream from its first quad. The count must fit the capacity given to
// MakeQuadStream, since GL refuses a range beyond the buffer and writes nothing.
void GpuDevice::Upload(const StreamHandle& stream, const QuadVertex* vertices, int quads) {
  glBindBuffer(GL_ARRAY_BUFFER, stream.vbo);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(quads) * 4 * sizeof(QuadVertex),
                  vertices);
}

void GpuDevice::DrawQuads(const StreamHandle& stream, int firstQuad, int quads) {
  if (quads <= 0) return;
  glBindVertexArray(stream.vao);
  // The indices already hold absolute vertex numbers, so skipping quads means only starting later
  // in the index buffer: firstQuad 10 starts at byte 10 * 6 * 4 = 240.
  glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT,
                 Offset(static_cast<std::size_t>(firstQuad) * 6 * sizeof(std::uint32_t)));
  ++drawCalls_;
}

void GpuDevice::Finish() const {
  glFinish();
}

// Reads from the framebuffer bound at the time, which is the window's once the inner passes have
// ended, and waits for the drawing before it. The vector is resized to exactly width * height * 4
// bytes.
void GpuDevice::ReadPixels(int x, int y, int width, int height,
                           std::vector<std::uint8_t>& rgba) const {
  rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}
