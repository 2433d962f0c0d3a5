// The Window of the phone browser build: the page's canvas with a WebGL2 context, sized to the
// page in device pixels (sharp on high-density screens) and letterboxed to 9:16; the first
// finger, or the left mouse button, is the pointer.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "render/Window.h"
#include "render/web/BrowserCanvas.h"

// Window.h's SDL handles and pointer state belong to the desktop window; over the page's one
// canvas, that state is this file's.
#pragma clang diagnostic ignored "-Wunused-private-field"

static constexpr const char* kCanvas = "#canvas";

// The pointer's events between two frames, in CSS pixels of the page.
struct PointerEvent {
  enum Kind { Press, Move, Release } kind;
  float x, y;
};

// One canvas on the page: its state is the page's.
static std::vector<PointerEvent> pendingPointer;
static long activeTouch = -1;  // the finger that drives the pointer, -1 for none
static bool mouseHeld = false;
static std::function<void()> gestureListener;

void SetBrowserGestureListener(std::function<void()> listener) {
  gestureListener = std::move(listener);
}

static void Gesture() {
  if (gestureListener) gestureListener();
}

static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    const float x = static_cast<float>(t.clientX), y = static_cast<float>(t.clientY);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART && activeTouch < 0 && !mouseHeld) {
      activeTouch = t.identifier;
      pendingPointer.push_back({PointerEvent::Press, x, y});
    } else if (t.identifier == activeTouch && type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      pendingPointer.push_back({PointerEvent::Move, x, y});
    } else if (t.identifier == activeTouch &&
               (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL)) {
      activeTouch = -1;
      pendingPointer.push_back({PointerEvent::Release, x, y});
    }
  }
  if (type == EMSCRIPTEN_EVENT_TOUCHEND) Gesture();
  // Handled: no scrolling or zooming of the page, and no mouse events made from the touch.
  return EM_TRUE;
}

static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
  const float x = static_cast<float>(e->clientX), y = static_cast<float>(e->clientY);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    if (e->button != 0 || activeTouch >= 0) return EM_FALSE;
    mouseHeld = true;
    pendingPointer.push_back({PointerEvent::Press, x, y});
    Gesture();
    return EM_TRUE;
  }
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    if (activeTouch < 0) pendingPointer.push_back({PointerEvent::Move, x, y});
    return EM_FALSE;
  }
  if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0 && mouseHeld) {
    mouseHeld = false;
    pendingPointer.push_back({PointerEvent::Release, x, y});
  }
  return EM_FALSE;
}

// The canvas's size on the page, in CSS pixels.
static std::pair<double, double> CssSize() {
  double w = 1, h = 1;
  emscripten_get_element_css_size(kCanvas, &w, &h);
  return {std::max(w, 1.0), std::max(h, 1.0)};
}

// The canvas's top-left corner on the page, in CSS pixels: inside the phone's safe area it need
// not be the page's corner.
EM_JS(double, mistmarket_canvas_left, (),
      { return Module.canvas ? Module.canvas.getBoundingClientRect().left : 0; });
EM_JS(double, mistmarket_canvas_top, (),
      { return Module.canvas ? Module.canvas.getBoundingClientRect().top : 0; });

// Gives the canvas one pixel per device pixel of its size on the page.
static void FitCanvas() {
  const auto [cssW, cssH] = CssSize();
  const double ratio = std::max(emscripten_get_device_pixel_ratio(), 1.0);
  const int w = static_cast<int>(std::lround(cssW * ratio));
  const int h = static_cast<int>(std::lround(cssH * ratio));
  int oldW = 0, oldH = 0;
  emscripten_get_canvas_element_size(kCanvas, &oldW, &oldH);
  if (w != oldW || h != oldH) emscripten_set_canvas_element_size(kCanvas, w, h);
}

std::unique_ptr<Window> Window::Open(const WindowOptions&, Log& log) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.antialias = EM_TRUE;
  FitCanvas();
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(kCanvas, &attributes);
  if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
    log.Error("window: this browser has no WebGL2 (error " + std::to_string(context) + ")");
    return nullptr;
  }
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, OnMouse);
  // Moves and the release reach the game also outside the canvas, as a drag goes on there.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouse);
  std::unique_ptr<Window> w(new Window());
  return w;
}

Window::~Window() {
  emscripten_html5_remove_all_event_listeners();
  pendingPointer.clear();
}

int Window::drawableWidth() const {
  int w = 0, h = 0;
  emscripten_get_canvas_element_size(kCanvas, &w, &h);
  return w;
}

int Window::drawableHeight() const {
  int w = 0, h = 0;
  emscripten_get_canvas_element_size(kCanvas, &w, &h);
  return h;
}

ScissorRect Window::Letterbox(Vector2 screenSize) const {
  return LetterboxFor(drawableWidth(), drawableHeight(), screenSize);
}

Vector2 Window::ToScreen(float pageX, float pageY, Vector2 screenSize) const {
  const auto [cssW, cssH] = CssSize();
  const float windowX = pageX - static_cast<float>(mistmarket_canvas_left());
  const float windowY = pageY - static_cast<float>(mistmarket_canvas_top());
  const float dw = static_cast<float>(std::max(drawableWidth(), 1));
  const float dh = static_cast<float>(std::max(drawableHeight(), 1));
  const float px = windowX * dw / static_cast<float>(cssW);
  const float py = dh - windowY * dh / static_cast<float>(cssH);
  const ScissorRect box = LetterboxFor(static_cast<int>(dw), static_cast<int>(dh), screenSize);
  return {(px - static_cast<float>(box.x)) * screenSize.x / static_cast<float>(box.width),
          (py - static_cast<float>(box.y)) * screenSize.y / static_cast<float>(box.height)};
}

Vector2 CanvasPointOf(Vector2 screenPoint, Vector2 screenSize) {
  const auto [cssW, cssH] = CssSize();
  int dw = 1, dh = 1;
  emscripten_get_canvas_element_size(kCanvas, &dw, &dh);
  const ScissorRect box = LetterboxFor(std::max(dw, 1), std::max(dh, 1), screenSize);
  const float px =
      static_cast<float>(box.x) + screenPoint.x * static_cast<float>(box.width) / screenSize.x;
  const float py =
      static_cast<float>(box.y) + screenPoint.y * static_cast<float>(box.height) / screenSize.y;
  return {static_cast<float>(mistmarket_canvas_left()) +
              px * static_cast<float>(cssW) / static_cast<float>(std::max(dw, 1)),
          static_cast<float>(mistmarket_canvas_top()) + (static_cast<float>(dh) - py) *
                                                            static_cast<float>(cssH) /
                                                            static_cast<float>(std::max(dh, 1))};
}

bool Window::PumpEvents(Input& input, Vector2 screenSize, bool pointerToInput) {
  FitCanvas();
  if (pointerToInput) {
    for (const PointerEvent& e : pendingPointer) {
      const Vector2 p = ToScreen(e.x, e.y, screenSize);
      if (e.kind == PointerEvent::Press) input.Press(p);
      if (e.kind == PointerEvent::Move) input.Move(p);
      if (e.kind == PointerEvent::Release) input.Release(p);
    }
  }
  pendingPointer.clear();
  return true;
}

bool Window::showing() const {
  EmscriptenVisibilityChangeEvent visibility;
  if (emscripten_get_visibility_status(&visibility) != EMSCRIPTEN_RESULT_SUCCESS) return true;
  return !visibility.hidden;
}

// The browser shows what was drawn when the frame's callback returns.
void Window::Present() {}
