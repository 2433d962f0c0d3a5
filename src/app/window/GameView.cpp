#include "app/window/GameView.h"

#include <cstdint>
#include <future>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/window/AdvertOverlay.h"
#include "art/meshes/GameMeshes.h"
#include "art/sprites/GameSprites.h"
#include "art/sprites/SpriteArtKey.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

std::filesystem::path FontPath(const std::filesystem::path& assetsDir) {
  const std::filesystem::path beside = assetsDir / "Fonts" / "DejaVuSans.ttf";
  std::error_code ec;
  // The error code form does not throw; a failed check counts as absent.
  if (std::filesystem::exists(beside, ec)) return beside;
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// What a start-up thread logs, written to the game's log once the thread is done.
class HeldLog final : public Log {
 public:
  void Write(LogLevel level, std::string_view message) override {
    lines_.emplace_back(level, message);
  }
  void WriteTo(Log& log) const {
    for (const auto& [level, message] : lines_) log.Write(level, message);
  }

 private:
  std::vector<std::pair<LogLevel, std::string>> lines_;
};

// The sprites are read (or painted) and the font is read on threads of their own while the window
// and its context open, where the build has threads; the page has none, and does each when it is
// needed.
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
static constexpr bool kStartupThreads = true;
#else
static constexpr bool kStartupThreads = false;
#endif
template <class F>
static auto OnAThread(F&& work) {
  return std::async(kStartupThreads ? std::launch::async : std::launch::deferred,
                    std::forward<F>(work));
}

// The sprites as baked into the file, else null with a line saying why.
static std::unique_ptr<SpriteAtlas> ReadBakedSprites(const std::filesystem::path& file, Log& log) {
  std::string whyNot = "missing";
  auto atlas = std::make_unique<SpriteAtlas>();
  if (const std::optional<std::string> bytes = ReadWholeFile(file)) {
    const std::span<const std::uint8_t> read(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                             bytes->size());
    if (atlas->FromBytes(read, SpriteArtKey(), whyNot)) return atlas;
  }
  log.Warning("render: the baked sprites " + file.string() + " are " + whyNot +
              "; they are painted instead");
  return nullptr;
}

std::unique_ptr<GameView> GameView::Open(const WindowOptions& options,
                                         const std::filesystem::path& font, Log& log,
                                         const std::filesystem::path& bakedSprites) {
  HeldLog spritesLog;
  auto painted = OnAThread([&spritesLog, bakedSprites] {
    if (!bakedSprites.empty()) {
      if (auto baked = ReadBakedSprites(bakedSprites, spritesLog)) return baked;
    }
    auto atlas = std::make_unique<SpriteAtlas>();
    PaintGameSprites(*atlas);
    return atlas;
  });
  // Nothing here touches the font until the thread that loads it is done.
  std::unique_ptr<GameView> view(new GameView());
  view->font_ = std::make_unique<Font>();
  HeldLog fontLog;
  auto read = OnAThread([&fontLog, font, &loading = *view->font_] {
    loading.Load(font, fontLog);
    // Wasted where the GL makes its own levels, but only on a thread that would be waiting.
    if (kStartupThreads) loading.MakeMipLevels();
  });
  view->window_ = Window::Open(options, log);
  if (!view->window_) return nullptr;
  view->device_ = std::make_unique<GpuDevice>(log, view->window_->desktopGl());
  // The programs compile while the sprites and the font are still being made.
  view->renderer_ =
      std::make_unique<SceneRenderer>(*view->device_, log, ShapeNamed, SmallShapeNamed);
  view->atlas_ = painted.get();
  spritesLog.WriteTo(log);
  read.get();
  fontLog.WriteTo(log);
  view->renderer_->UsePictures(*view->font_, *view->atlas_);
  // The pictures live on in GL; the copies here would only take memory.
  view->atlas_->ReleasePixels();
  view->font_->ReleaseAtlas();
  return view;
}

// Icons are drawn at this size in pixels; cards show them at about that size on a phone.
static constexpr int kIconPixels = 192;

void GameView::AddIcons(const std::vector<IconRequest>& requests) {
  for (const IconRequest& r : requests) {
    // An existing sprite wins, so repeated calls do not render an icon again.
    if (!r.model || atlas_->Find(r.sprite)) continue;
    if (!atlas_->Reserve(r.sprite, kIconPixels, kIconPixels)) continue;
    renderer_->RenderIcon(*r.model, *atlas_->Find(r.sprite));
  }
}

void GameView::FitScreen(Engine& engine) const {
  const ScreenSize s = ScreenSizeFor(window_->drawableWidth(), window_->drawableHeight());
  if (s.width != engine.screenWidth() || s.height != engine.screenHeight())
    engine.SetScreenSize(s.width, s.height);
}

void GameView::Draw(const Scene& scene) {
  const Vector2 screen{static_cast<float>(scene.engine().screenWidth()),
                       static_cast<float>(scene.engine().screenHeight())};
  // Worked out anew each frame, so a resized window is followed.
  lastViewport_ = window_->Letterbox(screen);
  renderer_->Draw(scene, window_->drawableWidth(), window_->drawableHeight(), lastViewport_);
  if (adverts_) adverts_->Draw(*renderer_);
}

Picture GameView::Read() const {
  return ReadPicture(*device_, lastViewport_);
}

std::optional<std::string> GameView::Screenshot(const Scene& scene,
                                                const std::filesystem::path& file) {
  // Draws afresh, since the back buffer's contents are not dependable after Present.
  Draw(scene);
  if (!WritePng(file, Read())) return "cannot write " + file.string();
  return std::nullopt;
}
