// Paints the game's sprites once, when the game is built, into the file it reads at start
// in place of painting them (see GameView::Open):
//   mistmarket_bake_sprites FILE
#include <cstdio>
#include <fstream>
#include <vector>

#include "art/sprites/GameSprites.h"
#include "art/sprites/SpriteArtKey.h"
#include "engine/graphics/SpriteAtlas.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mistmarket_bake_sprites FILE\n");
    return 2;
  }
  SpriteAtlas atlas;
  PaintGameSprites(atlas);
  const std::vector<std::uint8_t> bytes = atlas.ToBytes(SpriteArtKey());
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    std::fprintf(stderr, "error: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
