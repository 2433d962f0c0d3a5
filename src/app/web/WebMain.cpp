// The phone browser build's entry. The page has read the data folder from IndexedDB before main
// runs (storage.js); the game then runs on the browser's frames, drawn into the page's canvas.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "app/web/WebGame.h"
#include "app/window/ProductIcons.h"
#include "art/sound/GameSounds.h"
#include "engine/core/Scene.h"
#include "frontend/LocalizationManager.h"
#include "render/web/BrowserCanvas.h"
#include "scenes/Scenes.h"

extern "C" {
int mistmarket_resume_sound();
void mistmarket_first_frame(double milliseconds);
void mistmarket_no_webgl();
void mistmarket_upright_text(const char* text);
}

static WebGame* game = nullptr;

WebGame* RunningWebGame() {
  return game;
}

static Vector2 ScreenOf(const Engine& engine) {
  return {static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight())};
}

// The page's card for a phone held sideways speaks the game's language: told again when the
// language changes.
static void TellUprightText() {
  static std::string toldFor;
  if (!LocalizationManager::IsReady() || LocalizationManager::LoadedLanguage() == toldFor) return;
  toldFor = LocalizationManager::LoadedLanguage();
  try {
    mistmarket_upright_text(LocalizationManager::GetLocalizedValue("TurnUpright").c_str());
  } catch (const std::exception&) {
    // A table without the key: the card keeps the page's English.
  }
}

static void Step() {
  Engine& engine = *game->engine;
  GameView& view = *game->view;
  // The shop's icons come once the first frame is on screen, behind the loading screen, where no
  // card shows them yet: the first frame need not wait for them.
  if (game->times.frames > 0 && !game->iconsDrawn && engine.scene()) {
    view.AddIcons(ProductIconRequests(*engine.scene()));
    game->iconsDrawn = true;
  }
  const double now = emscripten_get_now();
  const double seconds = (now - game->last) / 1000.0;
  game->last = now;
  view.FitScreen(engine);
  view.window().PumpEvents(game->advert.showing() ? game->advertInput : engine.input(),
                           ScreenOf(engine));
  game->advert.HandlePointer(game->advertInput);
  game->advertInput.EndFrame();
  engine.Frame(seconds);
  const double updated = emscripten_get_now();
  view.renderer().viewOffset = game->shake.Step(seconds);
  TellUprightText();
  // The room at no more than two device pixels a CSS pixel, multisampled as the canvas is; the
  // UI and its text at the screen's full density (see the README).
  view.renderer().worldScale =
      static_cast<float>(std::min(1.0, 2.0 / std::max(emscripten_get_device_pixel_ratio(), 1.0)));
  view.renderer().worldSamples = 4;
  if (!view.window().showing() || !engine.scene()) return;
  view.Draw(*engine.scene());
  const double drawn = emscripten_get_now();
  if (game->times.frames == 0) mistmarket_first_frame(drawn);
  if (game->times.frames > 0 && game->audio) game->audio->Prepare();
  game->times.Add(updated - now, drawn - updated);
}

int main() {
  game = new WebGame();  // lives as long as the page
  Log& log = game->platform.log();
  Platform& platform = game->platform.platform();
  // The page has no threads: its clips are made a few a frame once the first frame is drawn, behind
  // the loading screen (the browser holds all sound until the first tap anyway).
  game->audio = CreateOpenAlOutput(log, GameSounds(), ClipMaking::kInSteps);
  platform.audio = game->audio.get();
  SetBrowserGestureListener([] { mistmarket_resume_sound(); });

  game->view = GameView::Open({}, FontPath(platform.folders->assetsPath), log,
                              platform.folders->assetsPath / "Baked" / "sprites.atlas");
  if (!game->view) {
    mistmarket_no_webgl();
    return 1;
  }
  game->view->ShowAdverts(&game->advert);
  game->engine = std::make_unique<Engine>(platform);
  Engine& engine = *game->engine;
  game->view->FitScreen(engine);
  RegisterScenes(engine);
  engine.LoadSceneNow(FirstSceneName(engine));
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
