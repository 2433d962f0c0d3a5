#pragma once

class SpriteAtlas;

// The game's pictures, painted at start-up in the game's palette: panels, buttons, frames,
// icons (money, reputation in its two looks, a lock, an eye, arrows), and the mini-games' sprites.
void PaintGameSprites(SpriteAtlas& atlas);
