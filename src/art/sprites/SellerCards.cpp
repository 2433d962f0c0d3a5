#include "art/sprites/SellerCards.h"

#include "art/sprites/SpritePalette.h"
#include "engine/graphics/SpriteAtlas.h"

// The card as shown is 60 x 19 canvas units at the shop's seller-card scale of 9: 540 x 171
// pixels, one plain card for every seller with the seller's portrait over its left end. The
// portrait is painted at 0.6 of its shown size and the plain card, flat colour that scales well,
// at 0.4, to leave the atlas room for the product icons; the coordinates below are in shown
// pixels.
static constexpr float kPaint = 0.6f;
static constexpr float kCardPaint = 0.4f;
static constexpr float kCardWidth = 540, kCardHeight = 171;
// The portrait's square, inside the card's border.
static constexpr float kSquare = 167;
static constexpr float kCentreX = kSquare / 2;
// The backing of the standing line (price, owned, chosen), along the foot of the text column.
static constexpr float kStandingX = 171, kStandingY = 122, kStandingW = 357, kStandingH = 42;

enum class Hair { Short, Bearded, Long, Buns };

// The colours of one seller, as the figures in Resources/Skins and MainSckins wear them.
struct Look {
  unsigned skin, hair, shirt, accent;
  Hair style;
};

// Paints in shown pixels onto the smaller picture.
class Painter {
 public:
  explicit Painter(SpriteImage& image) : image_(image) {}
  void Box(float x, float y, float w, float h, float r, Color c) {
    image_.FillRoundedRect(x * kPaint, y * kPaint, w * kPaint, h * kPaint, r * kPaint, c);
  }
  void Circle(float x, float y, float r, Color c) {
    image_.FillCircle(x * kPaint, y * kPaint, r * kPaint, c);
  }
  void Line(Vector2 a, Vector2 b, float thickness, Color c) {
    image_.StrokeLine(a * kPaint, b * kPaint, thickness * kPaint, c);
  }
  void Triangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    image_.FillTriangle(a * kPaint, b * kPaint, c * kPaint, color);
  }

 private:
  SpriteImage& image_;
};

static SpriteImage Portrait(const Look& look) {
  const Color skin = Hex(look.skin), hair = Hex(look.hair), shirt = Hex(look.shirt);
  const int pixels = static_cast<int>(kSquare * kPaint);
  SpriteImage image(pixels, pixels);
  Painter p(image);
  p.Circle(kCentreX, 84, 64, Hex(look.accent, 0.3f));
  if (look.style == Hair::Long) p.Box(kCentreX - 38, 34, 76, 96, 34, hair);
  p.Box(kCentreX - 11, 96, 22, 30, 5, skin);
  p.Box(kCentreX - 52, 116, 104, 70, 34, shirt);
  p.Box(kCentreX - 15, 116, 30, 7, 3.5f, Hex(look.accent));
  p.Box(kCentreX - 32, 30, 64, 74, 32, skin);
  switch (look.style) {
    case Hair::Short:
      p.Box(kCentreX - 34, 22, 68, 30, 15, hair);
      p.Triangle({kCentreX - 6, 40}, {kCentreX + 34, 38}, {kCentreX + 29, 60}, hair);
      break;
    case Hair::Bearded:
      p.Box(kCentreX - 33, 24, 66, 26, 13, hair);
      p.Box(kCentreX - 29, 76, 58, 34, 17, hair);
      p.Line({kCentreX - 26, 64}, {kCentreX + 26, 64}, 4, Hex(0x2B2B33));
      break;
    case Hair::Long:
      p.Box(kCentreX - 36, 24, 72, 28, 14, hair);
      p.Circle(kCentreX, 20, 14, hair);
      break;
    case Hair::Buns:
      p.Box(kCentreX - 35, 23, 70, 27, 13, hair);
      p.Circle(kCentreX - 27, 20, 14, hair);
      p.Circle(kCentreX + 27, 20, 14, hair);
      break;
  }
  for (float side : {-1.0f, 1.0f}) {
    p.Circle(kCentreX + side * 12, 66, 6, Hex(0xF4EEFF));
    p.Circle(kCentreX + side * 12, 67, 4, Hex(0x1B1226));
  }
  p.Box(kCentreX - 8, 88, 16, 5, 2.5f, Hex(0x8C3B4A));
  return image;
}

// The card under every portrait: the panel fill, the standing line's backing and the border.
static SpriteImage PlainCard() {
  const int width = static_cast<int>(kCardWidth * kCardPaint),
            height = static_cast<int>(kCardHeight * kCardPaint);
  SpriteImage image(width, height);
  const auto box = [&image](float x, float y, float w, float h, float r, Color c) {
    image.FillRoundedRect(x * kCardPaint, y * kCardPaint, w * kCardPaint, h * kCardPaint,
                          r * kCardPaint, c);
  };
  box(2, 2, kCardWidth - 4, kCardHeight - 4, 22, Hex(0x1E1630, 0.92f));
  box(kStandingX, kStandingY, kStandingW, kStandingH, kStandingH / 2, Hex(0x5BE7C4, 0.22f));
  image.StrokeRoundedRect(0.5f, 0.5f, static_cast<float>(width) - 1, static_cast<float>(height) - 1,
                          22 * kCardPaint, 2, Hex(0x5BE7C4));
  return image;
}

void PaintSellerCards(SpriteAtlas& atlas) {
  atlas.Add("seller_card", PlainCard());
  atlas.Add("card_alex", Portrait({0xF1C7A1, 0x4B2E1E, 0xE8684A, 0xFFC83D, Hair::Short}));
  atlas.Add("card_bryan", Portrait({0x8D5A3B, 0x1E1A1A, 0x3D6FD8, 0xF4EEFF, Hair::Bearded}));
  atlas.Add("card_chloe", Portrait({0xFFDCC2, 0xE9C46A, 0x7BC950, 0xFF5FA2, Hair::Long}));
  atlas.Add("card_dana", Portrait({0xC68E5E, 0xB5482A, 0x8E5BD6, 0x5BE7C4, Hair::Buns}));
}
