#pragma once

class SpriteAtlas;

// The flat pictures of the mini-games, in the game's palette: a backdrop and ground, the jar (its
// glass, its outline and its liquid), the flyer, a pipe, a coin, a circle, a ring and an obstacle.
// White parts take the SpriteRenderer's colour as they are.
void PaintMiniGameSprites(SpriteAtlas& atlas);
