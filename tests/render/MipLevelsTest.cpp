#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/platform/Log.h"
#include "render/GpuDevice.h"
#include "render/MipLevels.h"
#include "render/Window.h"

// One level of a texture as the GL holds it, read back through a framebuffer.
static std::vector<std::uint8_t> ReadLevel(const TextureHandle& t, int level, int channels) {
  const int w = std::max(t.width >> level, 1), h = std::max(t.height >> level, 1);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.id, level);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < rgba.size(); i += 4)
    out.insert(out.end(), &rgba[i], &rgba[i + channels]);
  return out;
}

// On Mesa's software driver (the tests'), the chain made on the CPU is the GL's own, byte for
// byte, on every level, and the device makes its mipmaps so: text drawn small looks as it did
// when the GL made it.
TEST(MipLevelsTest, TheChainMadeHereIsTheGlsOwn) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  MemoryLog log;
  WindowOptions options;
  options.hidden = true;
  std::unique_ptr<Window> window = Window::Open(options, log);
  ASSERT_TRUE(window);
  GpuDevice device(log, window->desktopGl());
  struct Case {
    int width, height, channels;
  };
  for (const Case c : {Case{256, 256, 1}, Case{64, 16, 1}, Case{1, 8, 1}, Case{32, 32, 4}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.channels);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.width) * c.height * c.channels);
    std::mt19937 random(7);
    for (std::uint8_t& p : pixels) p = static_cast<std::uint8_t>(random() & 0xFF);
    TextureHandle ours = device.MakeTexture(c.width, c.height, c.channels, pixels.data(), true);
    TextureHandle gls = device.MakeTexture(c.width, c.height, c.channels, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    std::vector<std::uint8_t> halved = pixels;
    int w = c.width, h = c.height;
    for (int level = 1; w > 1 || h > 1; ++level) {
      SCOPED_TRACE(level);
      halved = HalveMipLevel(halved.data(), w, h, c.channels);
      w = std::max(w / 2, 1), h = std::max(h / 2, 1);
      const std::vector<std::uint8_t> expected = ReadLevel(gls, level, c.channels);
      EXPECT_EQ(halved, expected);
      EXPECT_EQ(ReadLevel(ours, level, c.channels), expected);
    }
    device.Destroy(ours);
    device.Destroy(gls);
  }
}
