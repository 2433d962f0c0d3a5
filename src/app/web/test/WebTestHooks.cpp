// What the page's browser tests read of the running game. Only the page's test build links
// these: the page players load exports none of them.
#include <emscripten.h>

#include <cstdio>
#include <optional>
#include <string>
#include <variant>

#include "app/ObjectDescription.h"
#include "app/TargetResolver.h"
#include "app/web/WebGame.h"
#include "engine/core/Scene.h"
#include "render/web/BrowserCanvas.h"
#include "scenes/Scenes.h"

// Texts stay valid until the next call.
static std::string answer;

static const char* Answer(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

static Engine* RunningEngine() {
  WebGame* game = RunningWebGame();
  return game && game->engine && game->engine->scene() ? game->engine.get() : nullptr;
}

static Vector2 ScreenOf(const Engine& engine) {
  return {static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight())};
}

static std::variant<Target, std::string> Resolve(const char* target) {
  Engine* engine = RunningEngine();
  if (!engine) return std::string("no scene is loaded");
  return ResolveTarget(*engine->scene(), target);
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
  Engine& engine = *RunningEngine();
  const std::optional<Vector2> point = engine.scene()->ScreenPointOf(*t.object);
  if (!point) return Answer(std::string("error: ") + target + " has no point on the screen");
  const Vector2 page = CanvasPointOf(*point, ScreenOf(engine));
  char text[64];
  std::snprintf(text, sizeof text, "[%.1f,%.1f]", static_cast<double>(page.x),
                static_cast<double>(page.y));
  return Answer(text);
}

// The save record of the scene's store, as the file holds it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* MistmarketSaveRecord() {
  Engine* engine = RunningEngine();
  if (!engine) return Answer("error: no scene");
  const std::optional<std::string> record = SaveRecordOf(*engine->scene());
  return Answer(record ? *record : "error: the scene has no save store");
}

// The script time of the last frames: {"frames", "updateMs", "drawMs", "updateMaxMs"}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* MistmarketFrameStats() {
  WebGame* game = RunningWebGame();
  return Answer(game ? game->times.Json() : "{}");
}
