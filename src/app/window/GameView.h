#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/SpriteAtlas.h"
#include "render/Font.h"
#include "render/GpuDevice.h"
#include "render/SceneRenderer.h"
#include "render/Screenshot.h"
#include "render/Window.h"

class AdvertOverlay;
class Engine;
class GameObject;
class Log;
class Scene;

// A sprite to be drawn from a model's own 3D look.
struct IconRequest {
  std::string sprite;
  const GameObject* model;
};

// The window and everything that draws into it: the device, the font, the game's sprites and the
// scene renderer. Drawing needs no more than a scene.
class GameView {
 public:
  // Null when the window or its context cannot be made (logged). bakedSprites: the sprites
  // painted when the game was built, read while the window opens (a tenth of painting them);
  // when that file is missing or painted from other art, a line says so and they are painted
  // here. Empty: painted here, on a thread of their own where there are threads.
  static std::unique_ptr<GameView> Open(const WindowOptions& options,
                                        const std::filesystem::path& font, Log& log,
                                        const std::filesystem::path& bakedSprites = {});

  Window& window() { return *window_; }
  // Gives the engine the screen of the window's shape (ScreenSizeFor): called before each frame,
  // so that a resized window (a phone turned) lays the game out again.
  void FitScreen(Engine& engine) const;
  SceneRenderer& renderer() { return *renderer_; }
  // Draws each model as the sprite named for it, unless a sprite of that name exists.
  void AddIcons(const std::vector<IconRequest>& requests);
  // Draws the advert on screen over every frame from now on (null: none). It must outlive the view.
  void ShowAdverts(const AdvertOverlay* overlay) { adverts_ = overlay; }
  // Draws the scene (and the advert on screen over it) into the back buffer; Present shows it.
  void Draw(const Scene& scene);
  void Present() {
    device_->EndFrame();
    window_->Present();
  }
  // What the last Draw left in the back buffer (before Present).
  Picture Read() const;
  // Waits until the GL has drawn every frame given (a swap returns before a software GL has).
  void Finish() const { device_->Finish(); }
  // Draws the scene again and writes it; an error text on failure.
  std::optional<std::string> Screenshot(const Scene& scene, const std::filesystem::path& file);

 private:
  GameView() = default;

  std::unique_ptr<Window> window_;
  std::unique_ptr<GpuDevice> device_;
  std::unique_ptr<Font> font_;
  std::unique_ptr<SpriteAtlas> atlas_;
  std::unique_ptr<SceneRenderer> renderer_;
  ScissorRect lastViewport_;
  const AdvertOverlay* adverts_ = nullptr;
};

// The font beside the game's content, else the system's copy.
std::filesystem::path FontPath(const std::filesystem::path& assetsDir);
