/*
 * Opens a hidden window with a GL ES 3 context and draws a fixed grid of shaded boxes in it. Open
 * uploads the program and the box once and leaves the depth test on, so Frame only clears, binds,
 * moves the offset for each draw and swaps. The GL calls act on the current context, so they
 * belong on the thread that called Open.
 */
#include "floor/Floor.h"

#include <GLES3/gl3.h>
#include <SDL.h>

// Corners run from -1 to 1, so a box is 0.4 wide and 0.18 high in clip space, shaded from 0 at the
// bottom to 1 at the top.
static const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform vec3 uOffset;
out float vShade;
void main() {
  vShade = 0.5 + 0.5 * aPosition.y;
  gl_Position = vec4(aPosition * vec3(0.2, 0.09, 0.1) + uOffset, 1.0);
}
)";
static const char* const kFragment = R"(#version 300 es
precision mediump float;
in float vShade;
out vec4 fragColor;
void main() { fragColor = vec4(vShade, 0.6, 0.4, 1.0); }
)";

static unsigned Compile(unsigned type, const char* source) {
  const unsigned shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

std::unique_ptr<Floor> Floor::Open() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  // SDL reads these attributes when it creates the window and context, so they are set first.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // The constructor is private, out of make_unique's reach. From here an early return destroys f,
  // which releases what was made so far.
  std::unique_ptr<Floor> f(new Floor());
  f->window_ = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!f->window_) return nullptr;
  f->context_ = SDL_GL_CreateContext(static_cast<SDL_Window*>(f->window_));
  if (!f->context_) return nullptr;
  // Swaps don't wait for the display's refresh, which would otherwise hide the cost of a frame. It
  // applies to the current context, so it follows its creation.
  SDL_GL_SetSwapInterval(0);

  f->program_ = glCreateProgram();
  const unsigned vertex = Compile(GL_VERTEX_SHADER, kVertex);
  const unsigned fragment = Compile(GL_FRAGMENT_SHADER, kFragment);
  glAttachShader(f->program_, vertex);
  glAttachShader(f->program_, fragment);
  glLinkProgram(f->program_);
  // Still attached, the shaders are only marked here and go with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  f->offset_ = glGetUniformLocation(f->program_, "uOffset");

  // A box: eight corners, twelve triangles.
  const float corners[] = {-1, -1, -1, 1, -1, -1, 1, 1, -1, -1, 1, -1,
                           -1, -1, 1,  1, -1, 1,  1, 1, 1,  -1, 1, 1};
  const unsigned short indices[] = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1,
                                    3, 2, 6, 3, 6, 7, 0, 3, 7, 0, 7, 4, 1, 5, 6, 1, 6, 2};
  glGenVertexArrays(1, &f->vao_);
  // Bound before the buffers, so that it records the attribute layout and the index buffer; Frame
  // then binds only this.
  glBindVertexArray(f->vao_);
  glGenBuffers(1, &f->vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, f->vbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
  glGenBuffers(1, &f->ibo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, f->ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices, GL_STATIC_DRAW);
  glEnable(GL_DEPTH_TEST);
  return f;
}

// GL objects go while their context lives, and the context before its window.
Floor::~Floor() {
  if (context_) {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  }
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
}

void Floor::Frame() {
  int width = 0, height = 0;
  // On a high-DPI display the drawable can have more pixels than the window's 540 x 960.
  SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &width, &height);
  glViewport(0, 0, width, height);
  glClearColor(0.1f, 0.07f, 0.15f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glUseProgram(program_);
  glBindVertexArray(vao_);
  // A grid of boxes that covers the window about once, as the room does, and drifts a little so
  // that no frame is the same as the one before.
  const float drift = static_cast<float>(frame_++ % 60) * 0.002f;
  // Five columns by eleven rows: i = 54 is column 4, row 10, centred at 0.8, 0.91 before drift, so
  // its edges reach 1.
  for (int i = 0; i < kDraws; ++i) {
    glUniform3f(offset_, -0.8f + static_cast<float>(i % 5) * 0.4f + drift,
                -0.91f + static_cast<float>(i / 5) * 0.182f, 0.5f);
    glDrawElements(GL_TRIANGLES, 36, GL_UNSIGNED_SHORT, nullptr);
  }
  SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

void Floor::Finish() {
  glFinish();
}
