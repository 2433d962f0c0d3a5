#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "render/GpuDevice.h"

class Input;
class Log;
struct SDL_Window;

struct WindowOptions {
  std::string title = "Mistmarket";
  int width = 540;  // in the desktop's points; the drawable may have more pixels
  int height = 960;
  bool hidden = false;
  bool vsync = true;
  // Skips GL ES 3.0 and asks for the desktop GL 3.3 core context that stands in where a system
  // has no ES (for tests of that path).
  bool desktopGl = false;
};

// The game's window with its GL ES 3 context (or, where there is none, desktop GL 3.3 core).
// Whatever size it has, it shows the engine's screen whole, with bars on the sides that are too
// long for the screen's shape (see ScreenSizeFor).
class Window {
 public:
  // Null, with a log line, when there is no display, or neither GL ES 3.0 nor desktop GL 3.3.
  static std::unique_ptr<Window> Open(const WindowOptions& options, Log& log);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles what happened since the last call: the pointer (mouse button or first finger) goes to
  // input in the engine's screen pixels unless pointerToInput is off. False once the window is
  // closed.
  bool PumpEvents(Input& input, Vector2 screenSize, bool pointerToInput = true);
  // Minimized or hidden: nothing needs drawing.
  bool showing() const;
  void Present();
  // The context is desktop GL 3.3 core, not GL ES 3.0 (shaders then name another version).
  bool desktopGl() const { return desktopGl_; }

  int drawableWidth() const;
  int drawableHeight() const;
  // The largest part of the drawable of the screen's shape, centred.
  ScissorRect Letterbox(Vector2 screenSize) const;

 private:
  Window() = default;
  // A point of the window (in points, y down) in the engine's screen pixels (y up).
  Vector2 ToScreen(float windowX, float windowY, Vector2 screenSize) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::int64_t finger_ = -1;  // the finger that drives the pointer, -1 for none
  bool mouseDown_ = false;
  bool desktopGl_ = false;
};

// The letterbox for a drawable of that size: pure arithmetic, kept apart for tests.
ScissorRect LetterboxFor(int drawableWidth, int drawableHeight, Vector2 screenSize);

// The engine's screen for a drawable of that shape: always kScreenWidth wide, as tall as the
// drawable's shape makes it from 3:4 to 9:21 (so the screen fills it, no bars); a wider drawable
// gets a 3:4 screen (bars on the sides), a taller one 9:21 (bars above and below).
struct ScreenSize {
  int width = 0, height = 0;
  bool operator==(const ScreenSize&) const = default;
};
inline constexpr int kScreenWidth = 1080;
ScreenSize ScreenSizeFor(int drawableWidth, int drawableHeight);
