#pragma once

class SpriteAtlas;

// The pictures of the shop's seller cards: the plain card ("seller_card") whose right part holds
// the card's text, and each seller's portrait in the colours of the figure, shown over its left
// end.
void PaintSellerCards(SpriteAtlas& atlas);
