#pragma once

class SpriteAtlas;

// The pictures of the shop's seller cards: each seller's portrait in the colours of the figure,
// on the left of a panel whose right half holds the card's text.
void PaintSellerCards(SpriteAtlas& atlas);
