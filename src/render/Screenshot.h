#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "render/GpuDevice.h"

// A picture read back from the framebuffer: RGBA, rows from the bottom up, as GL reads them.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  // The pixel at (x, y) with y from the bottom, as 0..255 values.
  const std::uint8_t* At(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  }
};

// What the letterbox shows now (call before the frame is presented).
Picture ReadPicture(const GpuDevice& device, ScissorRect viewport);
// False when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const Picture& picture);
