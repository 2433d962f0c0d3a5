// The phone browser build's entry. The page has read the data folder from IndexedDB before main
// runs (storage.js); the game then runs on the browser's frames, drawn into the page's canvas.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <variant>

#include "app/ObjectDescription.h"
#include "app/TargetResolver.h"
#include "app/window/AdvertOverlay.h"
#include "app/window/GameView.h"
#include "app/window/ProductIcons.h"
#include "app/window/ShakeVibration.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/web/WebPlatform.h"
#include "render/audio/OpenAlOutput.h"
#include "render/web/BrowserCanvas.h"
#include "scenes/Scenes.h"

extern "C" {
int mistmarket_resume_sound();
void mistmarket_first_frame(double milliseconds);
}

// The script time of the last frames (the engine's update, then the draw's submission), which
// the page reports.
struct FrameTimes {
  static constexpr int kKept = 120;
  double update[kKept] = {};
  double draw[kKept] = {};
  long long frames = 0;

  void Add(double updateMs, double drawMs) {
    update[frames % kKept] = updateMs;
    draw[frames % kKept] = drawMs;
    ++frames;
  }
  std::string Json() const {
    const int n = static_cast<int>(std::min<long long>(frames, kKept));
    double updateSum = 0, drawSum = 0, updateMax = 0;
    for (int i = 0; i < n; ++i) {
      updateSum += update[i];
      drawSum += draw[i];
      updateMax = std::max(updateMax, update[i]);
    }
    char text[200];
    std::snprintf(text, sizeof text,
                  "{\"frames\":%lld,\"updateMs\":%.3f,\"drawMs\":%.3f,\"updateMaxMs\":%.3f}",
                  frames, n ? updateSum / n : 0.0, n ? drawSum / n : 0.0, updateMax);
    return text;
  }
};

struct WebGame {
  ShakeVibration shake;
  WebPlatform platform{shake};
  std::unique_ptr<AudioOutput> audio;
  std::unique_ptr<GameView> view;
  std::unique_ptr<Engine> engine;
  AdvertOverlay advert{platform.ads()};
  Input advertInput;  // while an advert covers the game, the pointer is the advert's
  double last = 0;
  FrameTimes times;
};

static WebGame* game = nullptr;

static Vector2 ScreenOf(const Engine& engine) {
  return {static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight())};
}

static void Step() {
  Engine& engine = *game->engine;
  GameView& view = *game->view;
  const double now = emscripten_get_now();
  const double seconds = (now - game->last) / 1000.0;
  game->last = now;
  view.window().PumpEvents(game->advert.showing() ? game->advertInput : engine.input(),
                           ScreenOf(engine));
  game->advert.HandlePointer(game->advertInput);
  game->advertInput.EndFrame();
  engine.Frame(seconds);
  const double updated = emscripten_get_now();
  view.renderer().viewOffset = game->shake.Step(seconds);
  if (!view.window().showing() || !engine.scene()) return;
  view.Draw(*engine.scene());
  const double drawn = emscripten_get_now();
  if (game->times.frames == 0) mistmarket_first_frame(drawn);
  game->times.Add(updated - now, drawn - updated);
}

int main() {
  game = new WebGame();  // lives as long as the page
  Log& log = game->platform.log();
  Platform& platform = game->platform.platform();
  game->audio = CreateOpenAlOutput(log);
  platform.audio = game->audio.get();
  SetBrowserGestureListener([] { mistmarket_resume_sound(); });

  game->view = GameView::Open({}, FontPath(platform.folders->assetsPath), log);
  if (!game->view) return 1;
  game->view->ShowAdverts(&game->advert);
  game->engine = std::make_unique<Engine>(platform);
  Engine& engine = *game->engine;
  RegisterScenes(engine);
  engine.LoadSceneNow(FirstSceneName(engine));
  if (engine.scene()) game->view->AddIcons(ProductIconRequests(*engine.scene()));
  game->last = emscripten_get_now();
  // A hidden tab gets no frames, so the game hears of it from the page's event, at once.
  emscripten_set_visibilitychange_callback(
      nullptr, false, [](int, const EmscriptenVisibilityChangeEvent* e, void*) -> EM_BOOL {
        if (game && game->engine) game->engine->SetApplicationPaused(e->hidden != 0);
        return false;
      });
  // 0: on the browser's own frames (requestAnimationFrame); main returns, the page goes on.
  emscripten_set_main_loop(Step, 0, 0);
  return 0;
}

// What the page's own tests read of the running game. Texts stay valid until the next call.
static std::string answer;

static const char* Answer(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

static std::variant<Target, std::string> Resolve(const char* target) {
  if (!game || !game->engine || !game->engine->scene()) return std::string("no scene is loaded");
  return ResolveTarget(*game->engine->scene(), target);
}

// The driver's `print TARGET`: one line of JSON, or "error: ...".
extern "C" EMSCRIPTEN_KEEPALIVE const char* MistmarketPrint(const char* target) {
  auto resolved = Resolve(target);
  if (auto* error = std::get_if<std::string>(&resolved)) return Answer("error: " + *error);
  const Target& t = std::get<Target>(resolved);
  if (!t.object) return Answer(std::string("error: ") + target + " is not an object");
  return Answer(DescribeObject(*t.object));
}

// Where a tap on the target lands on the page: [x, y] in CSS pixels, or "error: ...".
extern "C" EMSCRIPTEN_KEEPALIVE const char* MistmarketPointOf(const char* target) {
  auto resolved = Resolve(target);
  if (auto* error = std::get_if<std::string>(&resolved)) return Answer("error: " + *error);
  const Target& t = std::get<Target>(resolved);
  if (!t.object || !t.object->activeInHierarchy()) {
    return Answer(std::string("error: ") + target + " is not shown");
  }
  const std::optional<Vector2> point = game->engine->scene()->ScreenPointOf(*t.object);
  if (!point) return Answer(std::string("error: ") + target + " has no point on the screen");
  const Vector2 page = CanvasPointOf(*point, ScreenOf(*game->engine));
  char text[64];
  std::snprintf(text, sizeof text, "[%.1f,%.1f]", static_cast<double>(page.x),
                static_cast<double>(page.y));
  return Answer(text);
}

// The save record of the scene's store, as the file holds it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* MistmarketSaveRecord() {
  if (!game || !game->engine || !game->engine->scene()) return Answer("error: no scene");
  const std::optional<std::string> record = SaveRecordOf(*game->engine->scene());
  return Answer(record ? *record : "error: the scene has no save store");
}

// The script time of the last frames: {"frames", "updateMs", "drawMs", "updateMaxMs"}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* MistmarketFrameStats() {
  return Answer(game ? game->times.Json() : "{}");
}
