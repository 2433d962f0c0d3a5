#include "app/window/GameView.h"

#include <system_error>

#include "app/window/AdvertOverlay.h"
#include "art/meshes/GameMeshes.h"
#include "art/sprites/GameSprites.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

std::filesystem::path FontPath(const std::filesystem::path& assetsDir) {
  const std::filesystem::path beside = assetsDir / "Fonts" / "DejaVuSans.ttf";
  std::error_code ec;
  if (std::filesystem::exists(beside, ec)) return beside;
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::unique_ptr<GameView> GameView::Open(const WindowOptions& options,
                                         const std::filesystem::path& font, Log& log) {
  std::unique_ptr<GameView> view(new GameView());
  view->window_ = Window::Open(options, log);
  if (!view->window_) return nullptr;
  view->device_ = std::make_unique<GpuDevice>(log, view->window_->desktopGl());
  view->font_ = std::make_unique<Font>();
  view->font_->Load(font, log);
  view->atlas_ = std::make_unique<SpriteAtlas>();
  PaintGameSprites(*view->atlas_);
  view->renderer_ = std::make_unique<SceneRenderer>(*view->device_, log, *view->font_,
                                                    *view->atlas_, ShapeNamed, SmallShapeNamed);
  // The pictures live on in GL; the copies here would only take memory.
  view->atlas_->ReleasePixels();
  view->font_->ReleaseAtlas();
  return view;
}

// Icons are drawn at this size in pixels; cards show them at about that size on a phone.
static constexpr int kIconPixels = 192;

void GameView::AddIcons(const std::vector<IconRequest>& requests) {
  for (const IconRequest& r : requests) {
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
  lastViewport_ = window_->Letterbox(screen);
  renderer_->Draw(scene, window_->drawableWidth(), window_->drawableHeight(), lastViewport_);
  if (adverts_) adverts_->Draw(*renderer_);
}

Picture GameView::Read() const {
  return ReadPicture(*device_, lastViewport_);
}

std::optional<std::string> GameView::Screenshot(const Scene& scene,
                                                const std::filesystem::path& file) {
  Draw(scene);
  if (!WritePng(file, Read())) return "cannot write " + file.string();
  return std::nullopt;
}
