/*
 * Paints a set of small pictures in code and stores each one in the sprite atlas under a name.
 * Helpers build an image back to front, each shape covering what was painted before it, and return
 * it; PaintGameSprites alone touches the atlas. It uses only that atlas and the constants here, so
 * it can run on a start-up thread. The colours are set up when the program loads, so nothing may
 * call it from another file's static initialiser.
 */
#include "app/window/GameSprites.h"

#include "render/SpriteAtlas.h"

// Takes 0xRRGGBB and scales each byte to 0..1: 0x1E1630 gives 30/255, 22/255 and 48/255. Bits
// above the low 24 are ignored, so opacity comes only from alpha.
static Color Hex(unsigned rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

static const Color kPanelFill = Hex(0x1E1630, 0.92f);
static const Color kAccent1 = Hex(0x5BE7C4);
static const Color kAccent2 = Hex(0xFF5FA2);
static const Color kMoney = Hex(0xFFC83D);
static const Color kGood = Hex(0x7FD1FF);
static const Color kBad = Hex(0xFF6B6B);
static const Color kNight = Hex(0x1B1226);

// Sprites are painted at the canvas's own scale: one pixel a canvas unit.
static constexpr int kPanelSize = 96;
static constexpr float kPanelRadius = 24;
static constexpr float kBorder = 4;

static SpriteImage Panel(Color border) {
  SpriteImage p(kPanelSize, kPanelSize);
  // A soft shadow under the panel, inside the sprite's own margin.
  p.FillRoundedRect(2, 6, kPanelSize - 4, kPanelSize - 6, kPanelRadius, {0, 0, 0, 0.25f});
  // The y axis points down: the shadow covers rows 6 to 96 and the panel rows 2 to 92, so a
  // 4-pixel strip of shadow shows below.
  p.FillRoundedRect(2, 2, kPanelSize - 4, kPanelSize - 6, kPanelRadius, kPanelFill);
  p.StrokeRoundedRect(2, 2, kPanelSize - 4, kPanelSize - 6, kPanelRadius, kBorder, border);
  return p;
}

// The radius is half the 94-pixel side, so the shape is a full circle. When outlined, fill is
// ignored and the dark panel colour lies inside the border; otherwise border is ignored.
static SpriteImage Pill(Color fill, Color border, bool outlined) {
  SpriteImage p(kPanelSize, kPanelSize);
  p.FillRoundedRect(1, 1, kPanelSize - 2, kPanelSize - 2, kPanelSize / 2.0f - 1, outlined ? kPanelFill : fill);
  if (outlined) p.StrokeRoundedRect(1, 1, kPanelSize - 2, kPanelSize - 2, kPanelSize / 2.0f - 1, kBorder, border);
  return p;
}

static SpriteImage Coin() {
  SpriteImage c(64, 64);
  c.FillCircle(32, 32, 30, Hex(0xC98F12));
  // Leaves a 4-pixel rim of the darker disc, from radius 26 to 30.
  c.FillCircle(32, 32, 26, kMoney);
  c.StrokeCircle(32, 32, 18, 3, Hex(0xC98F12));
  c.FillRoundedRect(29, 20, 6, 24, 2, Hex(0xC98F12));
  return c;
}

// Good reputation: a round badge with an upward arrow; bad: a diamond with a downward one, so
// that the sign shows in the shape and not in the colour alone.
static SpriteImage ReputationGood() {
  SpriteImage r(64, 64);
  r.FillCircle(32, 32, 30, kGood);
  r.FillTriangle({32, 12}, {50, 34}, {14, 34}, kNight);
  // The shaft starts at row 32, two rows above the arrowhead's base at 34, so no gap shows between
  // them.
  r.FillRoundedRect(26, 32, 12, 18, 2, kNight);
  return r;
}

static SpriteImage ReputationBad() {
  SpriteImage r(64, 64);
  // Two triangles share the edge at row 32 and together make the diamond.
  r.FillTriangle({32, 1}, {63, 32}, {1, 32}, kBad);
  r.FillTriangle({1, 32}, {63, 32}, {32, 63}, kBad);
  r.FillTriangle({32, 52}, {48, 30}, {16, 30}, kNight);
  r.FillRoundedRect(27, 14, 10, 18, 2, kNight);
  return r;
}

static SpriteImage Lock() {
  SpriteImage l(64, 64);
  l.StrokeRoundedRect(16, 6, 32, 40, 16, 6, Hex(0xF4EEFF));
  // Painted after the shackle: the body starts at row 28 and hides the shackle's lower part,
  // leaving only the arch above it.
  l.FillRoundedRect(10, 28, 44, 32, 6, Hex(0xF4EEFF));
  l.FillCircle(32, 42, 5, kNight);
  return l;
}

static SpriteImage Eye() {
  SpriteImage e(64, 64);
  e.FillRoundedRect(4, 18, 56, 28, 14, Hex(0xF4EEFF));
  e.FillCircle(32, 32, 11, kNight);
  e.FillCircle(32, 32, 5, kAccent1);
  return e;
}

static SpriteImage Arrow(bool right) {
  SpriteImage a(64, 64);
  if (right) {
    a.FillTriangle({18, 8}, {54, 32}, {18, 56}, Hex(0xF4EEFF));
  } else {
    // The right arrow mirrored about the middle: each x becomes 64 - x, so the tip moves from 54
    // to 10.
    a.FillTriangle({46, 8}, {10, 32}, {46, 56}, Hex(0xF4EEFF));
  }
  return a;
}

static SpriteImage Stand() {
  SpriteImage s(128, 48);
  s.FillRoundedRect(2, 8, 124, 38, 19, Hex(0x2E8C95));
  // The top face ends at row 32 and the shape under it at row 46, so 14 rows of the lighter colour
  // show as the front edge.
  s.FillRoundedRect(2, 2, 124, 30, 15, Hex(0x1F6F78));
  return s;
}

static SpriteImage Backdrop() {
  SpriteImage b(kPanelSize, kPanelSize);
  b.FillRoundedRect(0, 0, kPanelSize, kPanelSize, kPanelRadius, Hex(0x2A1F40, 0.96f));
  return b;
}

// Square buttons that say what they open by their icon: a shopping cart, a globe.
static SpriteImage IconButton(bool shop) {
  SpriteImage b(128, 128);
  b.FillRoundedRect(2, 2, 124, 124, 40, kAccent1);
  if (shop) {
    b.FillRoundedRect(18, 30, 22, 8, 3, kNight);  // the handle
    // The triangles slope the basket's sides. Their upright edges, at 47 and 91, lie 2 pixels
    // inside the rectangle painted next (45 to 93), which hides the seams.
    b.FillTriangle({34, 40}, {47, 40}, {47, 82}, kNight);
    b.FillTriangle({91, 40}, {104, 40}, {91, 82}, kNight);
    b.FillRoundedRect(45, 40, 48, 42, 0, kNight);
    b.FillRoundedRect(44, 84, 52, 6, 3, kNight);
    b.FillCircle(52, 100, 8, kNight);
    b.FillCircle(88, 100, 8, kNight);
  } else {
    b.StrokeCircle(64, 64, 38, 6, kNight);
    b.StrokeRoundedRect(46, 26, 36, 76, 18, 5, kNight);
    // The equator is centred on row 64 and the two parallels lie 19.5 rows above and below it. The
    // parallels are shorter so that their ends stay within the circle.
    b.FillRoundedRect(28, 61, 72, 6, 3, kNight);
    b.FillRoundedRect(34, 42, 60, 5, 2, kNight);
    b.FillRoundedRect(34, 81, 60, 5, 2, kNight);
  }
  return b;
}

// The names are the keys by which sprites are found. GameView::AddIcons skips a name the atlas
// already holds, so a picture added here takes the place of a model's icon of that name.
void PaintGameSprites(SpriteAtlas& atlas) {
  atlas.Add("button_shop", IconButton(true));
  atlas.Add("button_language", IconButton(false));
  // 32 pixels, enough to take in the whole rounded corner: the panel's curve ends 26 pixels from
  // the left edge and 28 from the bottom.
  const float panelBorder = kPanelRadius + 8;
  for (const char* name : {"panel", "panel_shop", "panel_language", "panel_event", "panel_donate", "shop_row"}) {
    atlas.Add(name, Panel(kAccent1), panelBorder);
  }
  atlas.Add("card_lock", Panel(kAccent2), panelBorder);
  atlas.Add("card_frame", Panel(kAccent1), panelBorder);
  atlas.Add("view_backdrop", Backdrop(), panelBorder);
  // Half the sprite's side, since a pill's curves meet in the middle and leave no straight part.
  atlas.Add("frame_money", Pill(kMoney, kMoney, true), kPanelSize / 2.0f);
  atlas.Add("frame_rutation_good", Pill(kGood, kGood, true), kPanelSize / 2.0f);
  atlas.Add("frame_rutation_bad", Pill(kBad, kBad, true), kPanelSize / 2.0f);
  for (const char* name : {"button", "button_buy", "button_accept", "buttonOrganizationContract"}) {
    atlas.Add(name, Pill(kAccent1, kAccent1, false), kPanelSize / 2.0f);
  }
  for (const char* name : {"button_close", "button_refuse", "button_back", "button_clear"}) {
    atlas.Add(name, Pill(kAccent1, kAccent1, true), kPanelSize / 2.0f);
  }
  atlas.Add("icon_money", Coin());
  atlas.Add("icon_rutation_good", ReputationGood());
  atlas.Add("icon_rutation_bad", ReputationBad());
  atlas.Add("icon_lock", Lock());
  atlas.Add("icon_view", Eye());
  atlas.Add("arrow_left", Arrow(false));
  atlas.Add("arrow_right", Arrow(true));
  atlas.Add("view_stand", Stand(), 20);
}
