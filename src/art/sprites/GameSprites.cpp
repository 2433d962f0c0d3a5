/*
 * Draws the shop interface's pictures in code from filled and stroked shapes, then hands them to a
 * sprite atlas under string names. Small painter functions each build and return one image, later
 * shapes covering earlier ones, so the order of calls inside a painter matters. PaintGameSprites
 * is the entry point: it adds the flags first, then the buttons, panels, frames and icons, and
 * last passes the same atlas to the painters for organizations, menus, mini-games and seller
 * cards. The painters share only constants and keep no state between calls.
 */
#include "art/sprites/GameSprites.h"

#include <initializer_list>

#include "art/sprites/MenuSprites.h"
#include "art/sprites/MiniGameSprites.h"
#include "art/sprites/OrganizationSprites.h"
#include "art/sprites/SellerCards.h"
#include "art/sprites/SpritePalette.h"
#include "engine/graphics/SpriteAtlas.h"

// The same value as kReputation in OrganizationSprites.cpp, which is a separate constant: change
// both to keep the blues alike.
static const Color kGood = Hex(0x7FD1FF);
static const Color kBad = Hex(0xFF6B6B);

// Sprites are painted at the canvas's own scale: one pixel a canvas unit.
static constexpr int kPanelSize = 96;
static constexpr float kPanelRadius = 24;
static constexpr float kBorder = 4;

static SpriteImage Panel(Color border) {
  SpriteImage p(kPanelSize, kPanelSize);
  // A soft shadow under the panel, inside the sprite's own margin.
  p.FillRoundedRect(2, 6, kPanelSize - 4, kPanelSize - 6, kPanelRadius, {0, 0, 0, 0.25f});
  // Drawn over the shadow: the fill ends at y = 92 and the shadow at y = 96, so a strip of four
  // pixels shows below.
  p.FillRoundedRect(2, 2, kPanelSize - 4, kPanelSize - 6, kPanelRadius, kPanelFill);
  p.StrokeRoundedRect(2, 2, kPanelSize - 4, kPanelSize - 6, kPanelRadius, kBorder, border);
  return p;
}

// A thick ring, empty inside: the language panel's mark around the flag of the language spoken.
static SpriteImage MarkRing() {
  SpriteImage p(kPanelSize, kPanelSize);
  p.StrokeRoundedRect(3, 3, kPanelSize - 6, kPanelSize - 6, kPanelRadius, 10, kAccent1);
  return p;
}

// Outlined pills take the panel's fill and use only the border colour; solid ones use only the
// fill colour. The radius is 96 / 2 - 1 = 47, half of the 94-pixel side, so the unstretched shape
// is a full circle.
static SpriteImage Pill(Color fill, Color border, bool outlined) {
  SpriteImage p(kPanelSize, kPanelSize);
  p.FillRoundedRect(1, 1, kPanelSize - 2, kPanelSize - 2, kPanelSize / 2.0f - 1,
                    outlined ? kPanelFill : fill);
  if (outlined)
    p.StrokeRoundedRect(1, 1, kPanelSize - 2, kPanelSize - 2, kPanelSize / 2.0f - 1, kBorder,
                        border);
  return p;
}

// MiniGameSprites.cpp has its own larger Coin; both are static, so the names do not clash when
// linking.
static SpriteImage Coin() {
  SpriteImage c(64, 64);
  c.FillCircle(32, 32, 30, Hex(0xC98F12));
  // The smaller disc leaves a darker rim 30 - 26 = 4 pixels wide.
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
  // The task glyph for reputation in OrganizationSprites.cpp repeats these arrow coordinates, so a
  // change here needs the same change there. The shaft starts at y = 32, two pixels inside the
  // head, which leaves no gap between them.
  r.FillTriangle({32, 12}, {50, 34}, {14, 34}, kNight);
  r.FillRoundedRect(26, 32, 12, 18, 2, kNight);
  return r;
}

static SpriteImage ReputationBad() {
  SpriteImage r(64, 64);
  // Two triangles sharing the edge at y = 32 make the diamond.
  r.FillTriangle({32, 1}, {63, 32}, {1, 32}, kBad);
  r.FillTriangle({1, 32}, {63, 32}, {32, 63}, kBad);
  r.FillTriangle({32, 52}, {48, 30}, {16, 30}, kNight);
  r.FillRoundedRect(27, 14, 10, 18, 2, kNight);
  return r;
}

static SpriteImage Lock() {
  SpriteImage l(64, 64);
  l.StrokeRoundedRect(16, 6, 32, 40, 16, 6, Hex(0xF4EEFF));
  // The body starts at y = 28 and hides the lower part of the outline above, which runs down to y
  // = 46, so only an arch remains as the shackle.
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
    // The right arrow mirrored about x = 32: 18 becomes 46 and 54 becomes 10. Move the points of
    // both together.
    a.FillTriangle({46, 8}, {10, 32}, {46, 56}, Hex(0xF4EEFF));
  }
  return a;
}

// Icons for the outlined buttons, light on the panel fill.
static SpriteImage CloseCross() {
  SpriteImage x(64, 64);
  x.StrokeLine({16, 16}, {48, 48}, 9, Hex(0xF4EEFF));
  x.StrokeLine({48, 16}, {16, 48}, 9, Hex(0xF4EEFF));
  return x;
}

static SpriteImage BackArrow() {
  SpriteImage a(64, 64);
  // The shaft starts at x = 22, inside the head whose base is at x = 30, so the two join without a
  // notch.
  a.StrokeLine({22, 32}, {54, 32}, 9, Hex(0xF4EEFF));
  a.FillTriangle({6, 32}, {30, 12}, {30, 52}, Hex(0xF4EEFF));
  return a;
}

// Putting the inspected product back: an arrow down onto the shelf's board.
static SpriteImage PutBack() {
  SpriteImage a(64, 64);
  a.StrokeLine({32, 6}, {32, 34}, 9, Hex(0xF4EEFF));
  a.FillTriangle({14, 30}, {50, 30}, {32, 48}, Hex(0xF4EEFF));
  a.FillRoundedRect(8, 52, 48, 7, 3, Hex(0xF4EEFF));
  return a;
}

static SpriteImage Stand() {
  SpriteImage s(128, 48);
  s.FillRoundedRect(2, 8, 124, 38, 19, Hex(0x2E8C95));
  // The darker top covers the lighter body down to y = 32, leaving its lower part visible as the
  // stand's front edge.
  s.FillRoundedRect(2, 2, 124, 30, 15, Hex(0x1F6F78));
  return s;
}

static SpriteImage Backdrop() {
  SpriteImage b(kPanelSize, kPanelSize);
  b.FillRoundedRect(0, 0, kPanelSize, kPanelSize, kPanelRadius, Hex(0x2A1F40));
  return b;
}

// Square buttons that say what they open by their icon: a shopping cart, a globe.
static SpriteImage IconButton(bool shop) {
  SpriteImage b(128, 128);
  b.FillRoundedRect(2, 2, 124, 124, 40, kAccent1);
  if (shop) {
    b.FillRoundedRect(18, 30, 22, 8, 3, kNight);  // the handle
    b.FillTriangle({34, 40}, {47, 40}, {47, 82}, kNight);
    b.FillTriangle({91, 40}, {104, 40}, {91, 82}, kNight);
    // The basket's middle overlaps the triangles on both sides by two pixels, so the three pieces
    // read as one shape that narrows downwards.
    b.FillRoundedRect(45, 40, 48, 42, 0, kNight);
    b.FillRoundedRect(44, 84, 52, 6, 3, kNight);
    b.FillCircle(52, 100, 8, kNight);
    b.FillCircle(88, 100, 8, kNight);
  } else {
    b.StrokeCircle(64, 64, 38, 6, kNight);
    // A narrow upright outline inside the circle serves as the meridians; the three bars below are
    // the parallels.
    b.StrokeRoundedRect(46, 26, 36, 76, 18, 5, kNight);
    b.FillRoundedRect(28, 61, 72, 6, 3, kNight);
    b.FillRoundedRect(34, 42, 60, 5, 2, kNight);
    b.FillRoundedRect(34, 81, 60, 5, 2, kNight);
  }
  return b;
}

// ---- the language buttons' flags, 3:2, in simple bands and shapes ----

static constexpr int kFlagW = 150, kFlagH = 100;

// Bands across (or, vertical, side by side) in proportion to their weights (equal when none).
static SpriteImage Bands(std::initializer_list<Color> colors, bool vertical,
                         std::initializer_list<float> weights = {}) {
  SpriteImage f(kFlagW, kFlagH);
  // Weights count only when there is one for each colour; with any other number they are ignored
  // and the bands are equal. This also keeps the weight pointer below from running past the list.
  const bool even = weights.size() != colors.size();
  float total = even ? static_cast<float>(colors.size()) : 0;
  for (float x : weights) total += even ? 0 : x;
  const float length = vertical ? kFlagW : kFlagH;
  float at = 0;
  const float* weight = weights.begin();
  for (Color c : colors) {
    // For weights 1, 2, 1 over a height of 100 the total is 4, so the bands are 25, 50 and 25 high
    // and start at 0, 25 and 75.
    const float size = length * (even ? 1 : *weight++) / total;
    // One pixel of overlap so that no seam shows between bands.
    if (vertical) {
      f.FillRoundedRect(at, 0, size + 1, kFlagH, 0, c);
    } else {
      f.FillRoundedRect(0, at, kFlagW, size + 1, 0, c);
    }
    // Advances by the size without the extra pixel, so the next band paints over the overlap and
    // the boundary stays in proportion.
    at += size;
  }
  return f;
}

// Corners rounded off the finished flag, with a thin light frame so dark flags stand out.
static SpriteImage Framed(SpriteImage flag) {
  // Corners are cut before the frame is stroked, with the same radius of 10, so that the frame
  // follows the cut and is not trimmed by it.
  flag.RoundCorners(10);
  flag.StrokeRoundedRect(0, 0, kFlagW, kFlagH, 10, 3, Hex(0xF4EEFF, 0.8f));
  return flag;
}

static SpriteImage UnitedStates() {
  SpriteImage f(kFlagW, kFlagH);
  for (int i = 0; i < 13; ++i) {
    // Even stripes are red, which gives seven red and six white. Dividing by 13.0f keeps the
    // fractions; whole-number division would make each stripe 7 high and leave the bottom
    // uncovered.
    f.FillRoundedRect(0, kFlagH * i / 13.0f, kFlagW, kFlagH / 13.0f + 1, 0,
                      i % 2 ? Hex(0xFFFFFF) : Hex(0xB22234));
  }
  // Seven stripes high, about 53.8 pixels, so its lower edge meets a stripe's boundary. Twenty
  // dots stand in for the fifty stars, too small to draw here.
  f.FillRoundedRect(0, 0, kFlagW * 0.4f, kFlagH * 7 / 13.0f, 0, Hex(0x3C3B6E));
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 5; ++col)
      f.FillCircle(7 + col * 11.5f, 6 + row * 12.5f, 2.2f, Hex(0xFFFFFF));
  }
  return f;
}

static SpriteImage Brazil() {
  SpriteImage f(kFlagW, kFlagH);
  f.Fill(Hex(0x009C3B));
  const Color yellow = Hex(0xFFDF00);
  f.FillTriangle({12, 50}, {75, 10}, {138, 50}, yellow);
  f.FillTriangle({12, 50}, {138, 50}, {75, 90}, yellow);
  f.FillCircle(75, 50, 22, Hex(0x002776));
  return f;
}

static SpriteImage Turkey() {
  SpriteImage f(kFlagW, kFlagH);
  const Color red = Hex(0xE30A17);
  f.Fill(red);
  f.FillCircle(58, 50, 25, Hex(0xFFFFFF));
  // The crescent is what this disc leaves of the white one: 12 pixels thick at the left, and open
  // at the right, where red reaches x = 85 and white only 83. It must have the background's red.
  f.FillCircle(65, 50, 20, red);
  f.FillTriangle({84, 40}, {100, 50}, {84, 60}, Hex(0xFFFFFF));
  f.FillTriangle({96, 38}, {90, 56}, {82, 50}, Hex(0xFFFFFF));
  return f;
}

static void PaintFlags(SpriteAtlas& atlas) {
  atlas.Add("flag_en_US", Framed(UnitedStates()));
  // The flag argument false stacks the bands from top to bottom; true sets them side by side from
  // the left.
  atlas.Add("flag_ru_RU", Framed(Bands({Hex(0xFFFFFF), Hex(0x0039A6), Hex(0xD52B1E)}, false)));
  atlas.Add("flag_uk_UA", Framed(Bands({Hex(0x0057B7), Hex(0xFFD700)}, false)));
  atlas.Add("flag_de_DE", Framed(Bands({Hex(0x000000), Hex(0xDD0000), Hex(0xFFCE00)}, false)));
  atlas.Add("flag_es_ES",
            Framed(Bands({Hex(0xAA151B), Hex(0xF1BF00), Hex(0xAA151B)}, false, {1, 2, 1})));
  atlas.Add("flag_fr_FR", Framed(Bands({Hex(0x0055A4), Hex(0xFFFFFF), Hex(0xEF4135)}, true)));
  atlas.Add("flag_it_IT", Framed(Bands({Hex(0x009246), Hex(0xFFFFFF), Hex(0xCE2B37)}, true)));
  atlas.Add("flag_pl_PL", Framed(Bands({Hex(0xFFFFFF), Hex(0xDC143C)}, false)));
  atlas.Add("flag_pt_BR", Framed(Brazil()));
  atlas.Add("flag_tr_TR", Framed(Turkey()));
}

void PaintGameSprites(SpriteAtlas& atlas) {
  PaintFlags(atlas);
  atlas.Add("button_shop", IconButton(true));  // the cart: the tutorial's page of the shop
  atlas.Add("button_language", IconButton(false));
  // 24 + 8 = 32, which clears the panel's rounded corner: that starts 2 pixels in and ends at 26.
  const float panelBorder = kPanelRadius + 8;
  for (const char* name :
       {"panel", "panel_shop", "panel_language", "panel_event", "panel_donate", "shop_row"}) {
    atlas.Add(name, Panel(kAccent1), panelBorder);
  }
  atlas.Add("card_lock", Panel(kAccent2), panelBorder);
  // The ring starts 3 pixels in, so its corner ends at 27, within this 30.
  atlas.Add("language_mark", MarkRing(), kPanelRadius + 6);
  atlas.Add("card_frame", Panel(kAccent1), panelBorder);
  atlas.Add("view_backdrop", Backdrop(), panelBorder);
  // Half the side, 48, since a pill's rounding takes up the whole image and leaves no straight
  // edge.
  atlas.Add("frame_money", Pill(kMoney, kMoney, true), kPanelSize / 2.0f);
  atlas.Add("frame_reputation_good", Pill(kGood, kGood, true), kPanelSize / 2.0f);
  atlas.Add("frame_reputation_bad", Pill(kBad, kBad, true), kPanelSize / 2.0f);
  for (const char* name : {"button", "button_buy", "button_accept", "buttonOrganizationContract"}) {
    atlas.Add(name, Pill(kAccent1, kAccent1, false), kPanelSize / 2.0f);
  }
  for (const char* name : {"button_close", "button_refuse", "button_back", "button_clear"}) {
    atlas.Add(name, Pill(kAccent1, kAccent1, true), kPanelSize / 2.0f);
  }
  atlas.Add("icon_money", Coin());
  atlas.Add("icon_reputation_good", ReputationGood());
  atlas.Add("icon_reputation_bad", ReputationBad());
  atlas.Add("icon_lock", Lock());
  atlas.Add("icon_view", Eye());
  atlas.Add("arrow_left", Arrow(false));
  atlas.Add("arrow_right", Arrow(true));
  atlas.Add("icon_close", CloseCross());
  atlas.Add("icon_back", BackArrow());
  atlas.Add("icon_put_back", PutBack());
  atlas.Add("view_stand", Stand(), 20);
  PaintOrganizationSprites(atlas);
  PaintMenuSprites(atlas);
  PaintMiniGameSprites(atlas);
  PaintSellerCards(atlas);
}
