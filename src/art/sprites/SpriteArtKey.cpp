/*
 * Hands out the key string that the build defines as a macro.
 */
#include "art/sprites/SpriteArtKey.h"

const char* SpriteArtKey() {
  return MISTMARKET_SPRITE_ART_KEY;
}
