#pragma once
// The game drawn into a hidden window, for the render benchmarks.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "FrameTiming.h"
#include "app/window/GameView.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessPlatform.h"
#include "scenes/Scenes.h"

inline double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

// The game as a player starts it, stocked (by default without a seller), in a window of the
// default size.
class DrawnGame {
 public:
  // size: the window's, in the desktop's points (none: the default 540x960).
  explicit DrawnGame(const char* data = "stocked", std::optional<Vector2> size = std::nullopt) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path dir = dir_ / "data";
    std::filesystem::create_directories(dir);
    std::filesystem::copy(std::filesystem::path(MISTMARKET_SCENARIO_DATA) / data, dir);
    platform_ = std::make_unique<HeadlessPlatform>(
        HeadlessPlatformOptions{.seed = 1, .dataDir = dir, .assetsDir = MISTMARKET_ASSETS});
    WindowOptions window;
    window.hidden = true;
    window.vsync = false;
    if (size) {
      window.width = static_cast<int>(size->x);
      window.height = static_cast<int>(size->y);
    }
    view_ = GameView::Open(window, MISTMARKET_FONT, platform_->log(), MISTMARKET_BAKED_SPRITES);
    engine_ = std::make_unique<Engine>(platform_->platform());
    if (view_ && size) view_->FitScreen(*engine_);
    RegisterScenes(*engine_);
    engine_->LoadSceneNow("MainScene");
  }
  ~DrawnGame() { std::filesystem::remove_all(dir_); }

  bool ok() const { return view_ != nullptr; }
  Scene& scene() { return *engine_->scene(); }
  Engine& engine() { return *engine_; }
  GameView& view() { return *view_; }
  // As the window run draws one: update, draw, swap (the floor swaps too).
  void Frame() {
    engine_->Frame(1.0 / 60);
    view_->Draw(scene());
    view_->Present();
  }
  // Waits until the GL has drawn every frame given.
  void Wait() { view_->Finish(); }
  void TimeFrames(benchmark::State& state) {
    ::TimeFrames(
        state, [&] { Frame(); }, [&] { Wait(); });
  }
  // The room as a player finds it once the loading screen has gone (a frame after its 4 s).
  void PastLoading() {
    for (int i = 0; i < 4 * 60 + 1; ++i) engine_->Frame(1.0 / 60);
  }
  // Past the loading screen, the shop opened and a second of frames drawn: it stands still.
  void OpenShop() {
    PastLoading();
    Tap("ShopMenu");
    for (int i = 0; i < 60; ++i) Frame();
  }
  void Tap(const char* path) { Tap(scene().Find(path)); }
  void Tap(GameObject* o) {
    if (!o) return;
    const std::optional<Vector2> at = scene().ScreenPointOf(*o);
    if (!at) return;
    engine_->input().Press(*at);
    Frame();
    engine_->input().Release(*at);
    Frame();
  }

 private:
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                               ("mistmarket-render-bench-" + std::to_string(::getpid()));
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<GameView> view_;
  std::unique_ptr<Engine> engine_;
};

inline void ReportFrame(benchmark::State& state, DrawnGame& game) {
  state.counters["draw_calls"] = game.view().renderer().stats().drawCalls;
  state.counters["meshes"] = game.view().renderer().stats().meshes;
  state.counters["quads"] = game.view().renderer().stats().quads;
  state.counters["world_kept"] = game.view().renderer().stats().worldKept;
  state.counters["frame_kept"] = game.view().renderer().stats().frameKept;
  state.counters["shadow_texels"] = game.view().renderer().stats().shadowMapTexels;
  state.counters["resident_MB"] = ResidentMegabytes();
}
