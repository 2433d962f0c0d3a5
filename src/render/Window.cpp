/*
 * Opens an SDL window with an OpenGL context and turns its mouse and touch events into one pointer
 * for Input. Open prefers OpenGL ES 3.0 and falls back to desktop 3.3, returning null when neither
 * works. Positions pass through ToScreen, which goes from window units to drawable pixels to the
 * engine's screen inside the letterbox. mouseDown_ and finger_ record which device holds the
 * pointer, so that a press from one is not mixed with events from the other.
 */
#include "render/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"

// The GL driver, once loaded, stays loaded to the end of the process: unloading it gains
// nothing then, and would leave the driver's lasting allocations to leak checkers as blocks of
// a library that is gone. Every library loaded so far is marked so (the driver's among them).
static void KeepLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        // The main program is listed with an empty name and is skipped. RTLD_NOLOAD loads nothing
        // new; it only lets RTLD_NODELETE be added to a library already in memory.
        if (info->dlpi_name && info->dlpi_name[0])
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        // Zero tells dl_iterate_phdr to go on to the next library.
        return 0;
      },
      nullptr);
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, Log& log) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log.Error(std::string("window: no video: ") + SDL_GetError());
    return nullptr;
  }
  // Fingers drive the pointer themselves; the mouse SDL would make of them would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // SDL reads these while creating the window, so they have to be set before it.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!w->window_) {
    log.Error(std::string("window: cannot open: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  if (!options.desktopGl) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    w->context_ = SDL_GL_CreateContext(w->window_);
  }
  // Reached with no context either because ES failed or because desktopGl skipped the attempt.
  if (!w->context_) {
    // Kept now because the second attempt may overwrite SDL's error text, and the log line reports
    // both.
    const std::string esError = options.desktopGl ? "not asked for" : SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
      log.Error("window: no OpenGL ES 3.0 context (" + esError + ") and no OpenGL 3.3 one (" +
                SDL_GetError() + ")");
      // Dropping w here runs the destructor, which destroys the window that was already created.
      return nullptr;
    }
    w->desktopGl_ = true;
    if (!options.desktopGl) log.Info("window: no OpenGL ES 3.0 here; drawing with OpenGL 3.3");
  }
  // Must follow the creation of the context, since only libraries loaded by then are marked.
  KeepLoadedLibraries();
  // The swap interval applies to the current context, which SDL_GL_CreateContext has just made
  // current.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  SDL_SetWindowMinimumSize(w->window_, 180, 320);
  return w;
}

Window::~Window() {
  // The context goes before the window it was made for. Both checks matter because Open can drop a
  // Window that has neither or only the window.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

int Window::drawableWidth() const {
  int w = 0, h = 0;
  // Asks for pixels, which can outnumber the window's own units on a high-density display.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

ScissorRect Window::Letterbox(Vector2 screenSize) const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return LetterboxFor(w, h, screenSize);
}

// SDL's y runs down and the engine's runs up, so y is flipped. In a 540 by 960 window with a 1080
// by 1920 drawable, point (270, 240) becomes pixel (540, 1440); if the letterbox fills the
// drawable and the screen is 1080 by 1920, that is also the result. Points on the bars fall
// outside the screen's range.
Vector2 Window::ToScreen(float windowX, float windowY, Vector2 screenSize) const {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  const float px = windowX * static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
  const float py = static_cast<float>(dh) -
                   windowY * static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
  const ScissorRect box = LetterboxFor(dw, dh, screenSize);
  return {(px - static_cast<float>(box.x)) * screenSize.x / static_cast<float>(box.width),
          (py - static_cast<float>(box.y)) * screenSize.y / static_cast<float>(box.height)};
}

// Empties the whole queue even after a quit event, and returns false if there was one. With
// pointerToInput false, pointer events are taken off the queue but dropped.
bool Window::PumpEvents(Input& input, Vector2 screenSize, bool pointerToInput) {
  bool open = true;
  SDL_Event e;
  int ww = 1, wh = 1;
  // SDL gives finger positions as fractions of the window, so they are scaled by its size before
  // ToScreen.
  SDL_GetWindowSize(window_, &ww, &wh);
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        // The mouse is ignored while a finger holds the pointer, and so are mouse events SDL made
        // from touches.
        if (pointerToInput && e.button.button == SDL_BUTTON_LEFT &&
            e.button.which != SDL_TOUCH_MOUSEID && finger_ < 0) {
          mouseDown_ = true;
          input.Press(
              ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), screenSize));
        }
        break;
      case SDL_MOUSEMOTION:
        // No button is needed, so Input also hears of a mouse that merely hovers.
        if (pointerToInput && e.motion.which != SDL_TOUCH_MOUSEID && finger_ < 0) {
          input.Move(
              ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), screenSize));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        // Only a press that was passed on gets a release, so Input sees them in pairs.
        if (pointerToInput && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
          mouseDown_ = false;
          input.Release(
              ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), screenSize));
        }
        break;
      case SDL_FINGERDOWN:
        // The first finger takes the pointer; further ones are ignored until it lifts.
        if (pointerToInput && finger_ < 0 && !mouseDown_) {
          finger_ = e.tfinger.fingerId;
          input.Press(ToScreen(e.tfinger.x * static_cast<float>(ww),
                               e.tfinger.y * static_cast<float>(wh), screenSize));
        }
        break;
      case SDL_FINGERMOTION:
        if (pointerToInput && e.tfinger.fingerId == finger_) {
          input.Move(ToScreen(e.tfinger.x * static_cast<float>(ww),
                              e.tfinger.y * static_cast<float>(wh), screenSize));
        }
        break;
      case SDL_FINGERUP:
        // Clearing finger_ lets the mouse or another finger press again.
        if (pointerToInput && e.tfinger.fingerId == finger_) {
          finger_ = -1;
          input.Release(ToScreen(e.tfinger.x * static_cast<float>(ww),
                                 e.tfinger.y * static_cast<float>(wh), screenSize));
        }
        break;
      default:
        break;
    }
  }
  return open;
}

bool Window::showing() const {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::Present() {
  // The back buffer's content is undefined after the swap, so ReadPicture has to run before it.
  SDL_GL_SwapWindow(window_);
}
