#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/window/GameView.h"
#include "app/window/ProductIcons.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "support/TempDir.h"

// A game drawn into a hidden window by Mesa's software GL: the real scenes on scene time, a
// picture whenever a test asks (written to the build folder to be looked at).
class RenderFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  // The data folder starts as tests/scenarios/data/<data> (none: empty); extra scenes may be added.
  void Start(const std::string& data, std::uint64_t seed = 1,
             const std::string& scene = "MainScene",
             const std::function<void(Engine&)>& registerMore = {}) {
    if (!data.empty()) {
      std::filesystem::copy(std::filesystem::path(MISTMARKET_SCENARIO_DATA) / data, dir_.path(),
                            std::filesystem::copy_options::recursive);
    }
    platform_ =
        std::make_unique<HeadlessPlatform>(HeadlessPlatformOptions{.seed = seed,
                                                                   .dataDir = dir_.path(),
                                                                   .assetsDir = MISTMARKET_ASSETS,
                                                                   .language = "English"});
    WindowOptions window;
    window.hidden = true;
    window.vsync = false;
    window.desktopGl = desktopGl_;
    window.width = windowSize_.x;
    window.height = windowSize_.y;
    view_ = GameView::Open(window, MISTMARKET_FONT, platform_->log());
    ASSERT_TRUE(view_) << "no window: "
                       << (platform_->log().lines().empty() ? "" : platform_->log().lines().back());
    engine_ = std::make_unique<Engine>(platform_->platform());
    view_->FitScreen(*engine_);  // the window's shape, as the game's runs give it
    RegisterScenes(*engine_);
    if (registerMore) registerMore(*engine_);
    ASSERT_TRUE(engine_->LoadSceneNow(scene));
    view_->AddIcons(ProductIconRequests(*engine_->scene()));
  }

  Scene& scene() { return *engine_->scene(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0 / 60);
  }
  void Wait(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // The main scene opens behind its loading screen; a frame more than its four seconds.
  void PastLoading() { Wait(4.05); }

  // An object by its path of names from the scene root; "#N" picks the N-th child.
  GameObject* ObjectAt(const std::string& path) {
    GameObject* o = nullptr;
    std::size_t begin = 0;
    while (begin <= path.size()) {
      const std::size_t end = std::min(path.find('/', begin), path.size());
      const std::string part = path.substr(begin, end - begin);
      if (!o) {
        o = scene().Find(part);
      } else if (part[0] == '#') {
        const int i = std::stoi(part.substr(1));
        o = i < o->transform().childCount() ? o->transform().GetChild(i)->gameObject() : nullptr;
      } else {
        Transform* t = o->transform().Find(part);
        o = t ? t->gameObject() : nullptr;
      }
      if (!o) return nullptr;
      begin = end + 1;
    }
    return o;
  }

  // A press and a release on the object's screen point, a frame each, as a player's tap.
  void Tap(const std::string& path) {
    GameObject* o = ObjectAt(path);
    ASSERT_TRUE(o) << path;
    std::optional<Vector2> at = scene().ScreenPointOf(*o);
    ASSERT_TRUE(at) << path;
    engine_->input().Press(*at);
    Frames(1);
    engine_->input().Release(*at);
    Frames(1);
  }

  Picture Shot(const std::string& name) {
    view_->Draw(scene());
    Picture p = view_->Read();
    std::filesystem::create_directories(MISTMARKET_RENDER_OUT);
    EXPECT_TRUE(WritePng(std::filesystem::path(MISTMARKET_RENDER_OUT) / (name + ".png"), p));
    return p;
  }

  // Where an object is seen, in the picture's pixels (y up).
  Vector2 PixelOf(const std::string& path) {
    GameObject* o = ObjectAt(path);
    EXPECT_TRUE(o) << path;
    if (!o) return {0, 0};
    std::optional<Vector2> at = scene().ScreenPointOf(*o);
    EXPECT_TRUE(at) << path;
    return at ? *at * PictureScale() : Vector2{0, 0};
  }
  // A UI object's box in the picture's pixels.
  Rect BoxOf(const std::string& path) {
    GameObject* o = ObjectAt(path);
    EXPECT_TRUE(o) << path;
    const Rect r = o ? o->GetComponent<RectTransform>()->GetScreenRect() : Rect{};
    const float s = PictureScale();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
  }
  float PictureScale() const {
    const Vector2 screen{static_cast<float>(engine_->screenWidth()),
                         static_cast<float>(engine_->screenHeight())};
    return static_cast<float>(view_->window().Letterbox(screen).width) / screen.x;
  }

  bool desktopGl_ = false;  // draw with the desktop GL 3.3 stand-in
  struct {
    int x = 540, y = 960;
  } windowSize_;  // the window's, in the desktop's points
  TempDir dir_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<GameView> view_;
  std::unique_ptr<Engine> engine_;
};

// ---- what a picture holds ----

inline Color PixelColor(const Picture& p, int x, int y) {
  x = std::clamp(x, 0, p.width - 1);
  y = std::clamp(y, 0, p.height - 1);
  const std::uint8_t* px = p.At(x, y);
  return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1};
}

inline float Distance(Color a, Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

inline float Brightness(Color c) {
  return (c.r + c.g + c.b) / 3;
}

// Pixels of a region (in picture pixels) for which the test holds.
template <class F>
int CountPixels(const Picture& p, const Rect& region, F&& test) {
  int n = 0;
  for (int y = std::max(0, static_cast<int>(region.y));
       y < std::min(p.height, static_cast<int>(region.yMax())); ++y) {
    for (int x = std::max(0, static_cast<int>(region.x));
         x < std::min(p.width, static_cast<int>(region.xMax())); ++x) {
      if (test(PixelColor(p, x, y))) ++n;
    }
  }
  return n;
}

// Distinct colours in a region, coarsely: a blank region has one or two.
inline int ColourVariety(const Picture& p, const Rect& region) {
  bool seen[512] = {};
  int n = 0;
  CountPixels(p, region, [&](Color c) {
    const int key = static_cast<int>(c.r * 7.99f) * 64 + static_cast<int>(c.g * 7.99f) * 8 +
                    static_cast<int>(c.b * 7.99f);
    if (!seen[key]) seen[key] = true, ++n;
    return false;
  });
  return n;
}

inline Rect Around(Vector2 centre, float half) {
  return {centre.x - half, centre.y - half, 2 * half, 2 * half};
}
