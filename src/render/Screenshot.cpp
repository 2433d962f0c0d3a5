#include "render/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

Picture ReadPicture(const GpuDevice& device, ScissorRect viewport) {
  Picture p{viewport.width, viewport.height, {}};
  device.ReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, p.rgba);
  return p;
}

bool WritePng(const std::filesystem::path& file, const Picture& picture) {
  // The file's rows run from the top: start at the last row and step backwards.
  const int stride = picture.width * 4;
  const std::uint8_t* lastRow =
      picture.rgba.data() + static_cast<std::size_t>(picture.height - 1) * stride;
  return stbi_write_png(file.string().c_str(), picture.width, picture.height, 4, lastRow,
                        -stride) != 0;
}
