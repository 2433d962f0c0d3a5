#pragma once

class SpriteAtlas;

// The pictures of the front end: the loading screen's logo and bar, the tutorial's pages, the
// play-mode panel's game buttons and the settings' switches.
void PaintMenuSprites(SpriteAtlas& atlas);
