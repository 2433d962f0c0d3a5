#pragma once

class SpriteAtlas;

// The game's pictures, painted at start-up in the game's palette: panels, buttons, frames,
// icons (money, reputation in its two looks, a lock, an eye, arrows).
void PaintGameSprites(SpriteAtlas& atlas);
