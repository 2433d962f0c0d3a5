#include "app/window/WindowRun.h"

#include <SDL.h>

#include <fstream>
#include <iostream>
#include <memory>

#include "app/AdsCommand.h"
#include "app/AppName.h"
#include "app/HeadlessRun.h"
#include "app/ScriptDriver.h"
#include "app/window/AdvertOverlay.h"
#include "app/window/GameView.h"
#include "app/window/ProductIcons.h"
#include "app/window/ShakeVibration.h"
#include "art/sound/GameSounds.h"
#include "engine/core/Engine.h"
#include "engine/host/DesktopPlatform.h"
#include "engine/host/HeadlessPlatform.h"
#include "engine/platform/DesktopFolders.h"
#include "engine/platform/Log.h"
#include "render/audio/OpenAlOutput.h"
#include "scenes/Scenes.h"

// The one place where the window build chooses its sound output; the output must outlive the
// engine. With no audio device it plays silently, after one log line. Its clips are made on a
// thread while the window opens, and taken in between frames.
static std::unique_ptr<AudioOutput> ConnectAudio(Platform& platform, Log& log) {
  std::unique_ptr<AudioOutput> output =
      CreateOpenAlOutput(log, GameSounds(), ClipMaking::kOnThread);
  platform.audio = output.get();
  return output;
}

// Painted by the build beside the binary (a build product, so --assets does not move it).
static std::filesystem::path BakedSpritesFile() {
  return ExecutableFolder() / "baked" / "sprites.atlas";
}

static Vector2 ScreenOf(const Engine& engine) {
  return {static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight())};
}

// Play: frames follow the wall clock, drawing follows the display's refresh; minimized, the game
// runs on a slow beat and draws nothing. While an advert covers the game, the pointer is the
// advert's.
// The shop's icons are drawn once the first frame is on screen, behind the loading screen, where
// no card shows them yet: the first frame need not wait for them.
static int Play(Engine& engine, GameView& view, ShakeVibration& shake, AdvertOverlay& advert,
                AudioOutput* audio) {
  bool iconsDrawn = false;
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Input advertInput;
  view.FitScreen(engine);
  while (
      view.window().PumpEvents(advert.showing() ? advertInput : engine.input(), ScreenOf(engine))) {
    view.FitScreen(engine);
    advert.HandlePointer(advertInput);
    advertInput.EndFrame();
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - last) / frequency;
    last = now;
    // Minimized is the desktop's background: a mini-game pauses itself.
    engine.SetApplicationPaused(!view.window().showing());
    engine.Frame(seconds);
    view.renderer().viewOffset = shake.Step(seconds);
    if (view.window().showing() && engine.scene()) {
      view.Draw(*engine.scene());
      view.Present();
      if (!iconsDrawn) view.AddIcons(ProductIconRequests(*engine.scene()));
      iconsDrawn = true;
      if (audio) audio->Prepare();
    } else {
      SDL_Delay(50);
    }
  }
  return 0;
}

static int RunScript(const CommandLine& line) {
  std::ifstream script(*line.script);
  if (!script) {
    std::cerr << "mistmarket: cannot read script " << *line.script << "\n";
    return 2;
  }
  StderrLog startupLog;
  // The headless services, so that a script's run is the same each time; only the picture is new.
  const HeadlessPlatformOptions options = ScriptedRunOptions(line);
  // A script runs faster than real time: its sound stays the headless record, never heard.
  HeadlessPlatform platform(options);
  ShakeVibration shake;
  platform.platform().vibration = &shake;

  WindowOptions window;
  window.vsync = false;  // scene time is the driver's; the wall clock need not hold it back
  if (line.size) window.width = line.size->width, window.height = line.size->height;
  std::unique_ptr<GameView> view =
      GameView::Open(window, FontPath(options.assetsDir), startupLog, BakedSpritesFile());
  if (!view) return 1;
  const AdvertOverlay advert(platform.ads());
  view->ShowAdverts(&advert);

  Engine engine(platform.platform());
  view->FitScreen(engine);
  RegisterScenes(engine);
  engine.LoadSceneNow(FirstSceneName(engine));
  if (engine.scene()) view->AddIcons(ProductIconRequests(*engine.scene()));

  ScriptDriver::Hooks hooks;
  hooks.saveRecord = SaveRecordOf;
  hooks.ads = [&platform](const std::vector<std::string>& args, std::string& out) {
    return RunAdsCommand(platform.ads(), args, out);
  };
  hooks.frameDone = [&] {
    // The window stays responsive, but only the script moves the pointer.
    view->window().PumpEvents(engine.input(), ScreenOf(engine), false);
    view->renderer().viewOffset = shake.Step(ScriptDriver::kFrameSeconds);
    if (!engine.scene()) return;
    view->Draw(*engine.scene());
    view->Present();
  };
  hooks.screenshot = [&](const std::string& file) -> std::optional<std::string> {
    if (!engine.scene()) return "no scene is loaded";
    return view->Screenshot(*engine.scene(), file);
  };
  ScriptDriver driver(engine, platform.log(), options.dataDir, std::cout, hooks);
  driver.SetEcho(line.echo);
  return driver.Run(script) ? 0 : 1;
}

int RunWindow(const CommandLine& line) {
  if (line.script) return RunScript(line);
  DesktopPlatformOptions options;
  options.appName = kAppName;
  if (line.dataDir) options.folders.dataDir = *line.dataDir;
  if (line.assetsDir) options.folders.assetsDir = *line.assetsDir;
  options.seed = line.seed;
  options.language = line.language;
  DesktopPlatform platform(options);
  Log& log = *platform.platform().log;
  const std::unique_ptr<AudioOutput> audio = ConnectAudio(platform.platform(), log);
  ShakeVibration shake;
  platform.platform().vibration = &shake;

  WindowOptions window;
  if (line.size) window.width = line.size->width, window.height = line.size->height;
  std::unique_ptr<GameView> view = GameView::Open(
      window, FontPath(platform.platform().folders->assetsPath), log, BakedSpritesFile());
  if (!view) return 1;
  AdvertOverlay advert(platform.ads());
  view->ShowAdverts(&advert);
  Engine engine(platform.platform());
  view->FitScreen(engine);
  RegisterScenes(engine);
  engine.LoadSceneNow(FirstSceneName(engine));
  return Play(engine, *view, shake, advert, audio.get());
}
