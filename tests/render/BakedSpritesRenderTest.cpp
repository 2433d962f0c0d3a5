#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/window/GameView.h"
#include "app/window/ProductIcons.h"
#include "art/sprites/GameSprites.h"
#include "art/sprites/SpriteArtKey.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "support/TempDir.h"

// The page reads its sprites from a file baked when it was built. The game drawn with them is
// the game drawn with sprites painted at start; a file that is missing or painted from other art
// is said so in a line, and the sprites are painted.
class BakedSpritesRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  void Bake(const std::string& key) {
    SpriteAtlas atlas;
    PaintGameSprites(atlas);
    const std::vector<std::uint8_t> bytes = atlas.ToBytes(key);
    std::ofstream(file_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }

  // A first start's tutorial over the room, with the product icons drawn: panels, buttons,
  // text and the room.
  Picture Draw(const std::filesystem::path& baked, std::vector<std::string>& lines) {
    TempDir data;
    HeadlessPlatform platform(HeadlessPlatformOptions{
        .seed = 1, .dataDir = data.path(), .assetsDir = MISTMARKET_ASSETS, .language = "English"});
    WindowOptions window;
    window.hidden = true;
    window.vsync = false;
    std::unique_ptr<GameView> view = GameView::Open(window, MISTMARKET_FONT, platform.log(), baked);
    if (!view) return {};
    Engine engine(platform.platform());
    view->FitScreen(engine);
    RegisterScenes(engine);
    engine.LoadSceneNow("MainScene");
    view->AddIcons(ProductIconRequests(*engine.scene()));
    for (int i = 0; i < 5 * 60; ++i) engine.Frame(1.0 / 60);
    view->Draw(*engine.scene());
    lines = platform.log().lines();
    return view->Read();
  }

  static bool Says(const std::vector<std::string>& lines, const std::string& what) {
    for (const std::string& line : lines)
      if (line.find("baked sprites") != std::string::npos && line.find(what) != std::string::npos)
        return true;
    return false;
  }

  TempDir dir_;
  std::filesystem::path file_ = dir_ / "sprites.atlas";
};

TEST_F(BakedSpritesRenderTest, BakedSpritesDrawAsPaintedOnesAndBadFilesArePaintedAgain) {
  std::vector<std::string> lines;
  const Picture painted = Draw({}, lines);
  ASSERT_FALSE(painted.rgba.empty());
  EXPECT_FALSE(Says(lines, ""));

  Bake(SpriteArtKey());
  EXPECT_EQ(Draw(file_, lines).rgba, painted.rgba);
  EXPECT_FALSE(Says(lines, ""));

  struct Case {
    const char* what;
    std::function<void()> make;
    const char* said;
  };
  const Case cases[] = {
      {"painted from other art", [&] { Bake("other art"); }, "painted from other art"},
      {"missing", [&] { std::filesystem::remove(file_); }, "missing"},
      {"not an atlas", [&] { std::ofstream(file_) << "hello"; }, "not an atlas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    EXPECT_EQ(Draw(file_, lines).rgba, painted.rgba);
    EXPECT_TRUE(Says(lines, c.said));
  }
}
