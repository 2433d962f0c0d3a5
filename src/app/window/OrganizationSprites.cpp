/*
 * Paints the pictures of two organizations, a logo and a card each, then a pair of icons for each
 * of five tasks and the row they share a palette with. Emblem and glyph helpers draw into an image
 * the caller owns; Logo, Card and TaskIcons make that image, paint it back to front and add it to
 * the atlas. One flag picks both emblem and accent, so an organization's logo and card match. The
 * colours are this file's own copies: a palette change in GameSprites.cpp does not reach them.
 */
#include "app/window/OrganizationSprites.h"

#include <cmath>
#include <string>

#include "render/SpriteAtlas.h"

static Color Hex(unsigned rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
          alpha};
}

static const Color kAccent1 = Hex(0x5BE7C4);
static const Color kAccent2 = Hex(0xFF5FA2);
static const Color kMoney = Hex(0xFFC83D);
static const Color kNight = Hex(0x1B1226);
static const Color kLight = Hex(0xF4EEFF);
static const Color kPanelFill = Hex(0x1E1630, 0.92f);
static const Color kWall = Hex(0x4A3566);

// ---- emblems, drawn in a box of side s at (x, y) ----

static void Cloud(SpriteImage& p, float x, float y, float s, Color c) {
  // All sizes are fractions of s, so the emblem scales whole. The outer puffs and the bar all end
  // at 0.78 s, which gives the cloud a flat base.
  p.FillCircle(x + s * 0.32f, y + s * 0.58f, s * 0.2f, c);
  p.FillCircle(x + s * 0.52f, y + s * 0.44f, s * 0.26f, c);
  p.FillCircle(x + s * 0.72f, y + s * 0.6f, s * 0.18f, c);
  p.FillRoundedRect(x + s * 0.14f, y + s * 0.56f, s * 0.74f, s * 0.22f, s * 0.11f, c);
}

// A nut: a hexagon of six triangles around a hole.
static void Nut(SpriteImage& p, float x, float y, float s, Color c, Color hole) {
  const Vector2 centre{x + s / 2, y + s / 2};
  const float r = s * 0.44f;
  Vector2 corners[6];
  for (int i = 0; i < 6; ++i) {
    // The corners start at 30 degrees and step by 60, so the nut stands on a point with upright
    // sides. With s = 80 at (24, 24), r is 35.2 and the first corner is near (94.5, 81.6).
    const float a = 3.14159265f / 3 * static_cast<float>(i) + 3.14159265f / 6;
    corners[i] = {centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
  }
  // The remainder joins the sixth corner back to the first and closes the hexagon.
  for (int i = 0; i < 6; ++i) p.FillTriangle(centre, corners[i], corners[(i + 1) % 6], c);
  // The hole is painted over the nut, not cut out of it, so the caller passes the colour of the
  // ground behind.
  p.FillCircle(centre.x, centre.y, s * 0.17f, hole);
}

static void Logo(SpriteAtlas& atlas, const char* name, bool cloud) {
  constexpr int kSide = 128;
  SpriteImage l(kSide, kSide);
  const Color accent = cloud ? kAccent1 : kAccent2;
  l.FillCircle(64, 64, 62, kWall);
  l.StrokeCircle(64, 64, 62, 4, accent);
  if (cloud) {
    Cloud(l, 18, 10, 92, accent);
  } else {
    Nut(l, 24, 24, 80, accent, kWall);
  }
  atlas.Add(name, l);
}

// The card of the shop's organization rows: the emblem on a panel framed in its accent.
static void Card(SpriteAtlas& atlas, const char* name, bool cloud) {
  constexpr int kSide = 128;
  SpriteImage c(kSide, kSide);
  const Color accent = cloud ? kAccent1 : kAccent2;
  // The shadow lies 3 rows lower than the panel and shows only along the bottom.
  c.FillRoundedRect(2, 5, kSide - 4, kSide - 5, 18, {0, 0, 0, 0.25f});
  c.FillRoundedRect(2, 2, kSide - 4, kSide - 5, 18, kPanelFill);
  c.StrokeRoundedRect(2, 2, kSide - 4, kSide - 5, 18, 3, accent);
  if (cloud) {
    Cloud(c, 16, 4, 96, accent);
    // Two drops falling from the cloud: a maker of liquids.
    for (float x : {50.0f, 78.0f}) {
      c.FillCircle(x, 101, 7, kLight);
      // The triangle's base, at row 99, lies inside the circle, so the two join into one drop. Its
      // tip at row 85 stays clear of the cloud, which ends near row 79.
      c.FillTriangle({x - 6, 99}, {x + 6, 99}, {x, 85}, kLight);
    }
  } else {
    Nut(c, 24, 18, 80, accent, kPanelFill);
    c.FillRoundedRect(42, 101, 44, 10, 5, kLight);  // a device's mouthpiece under the nut
  }
  atlas.Add(name, c);
}

// ---- task icons, 64 x 64: the number's glyph, dark on a filled disc once met ----

enum class Glyph { money, rutation, clicker, fly, drip };

// Takes the colour from the caller, so one drawing serves both states of an icon. There is no
// default case: a new Glyph paints nothing until it has a case here.
static void PaintGlyph(SpriteImage& i, Glyph glyph, Color c) {
  switch (glyph) {
    case Glyph::money:
      i.StrokeCircle(32, 32, 16, 4, c);
      i.FillRoundedRect(29, 22, 6, 20, 2, c);
      break;
    case Glyph::rutation:  // a star of two triangles
      // Both triangles have their centre of mass at (32, 32), which keeps the star's six points
      // even.
      i.FillTriangle({32, 12}, {50, 42}, {14, 42}, c);
      i.FillTriangle({32, 52}, {14, 24}, {50, 24}, c);
      break;
    case Glyph::clicker:  // a jar with its lid
      i.FillRoundedRect(22, 14, 20, 7, 2, c);
      i.StrokeRoundedRect(18, 22, 28, 30, 7, 4, c);
      i.FillRoundedRect(22, 36, 20, 12, 3, c);
      break;
    case Glyph::fly:  // a droplet
      i.FillCircle(32, 38, 12, c);
      i.FillTriangle({21, 34}, {43, 34}, {32, 12}, c);
      break;
    case Glyph::drip:  // a token on its ring
      i.StrokeCircle(32, 32, 16, 4, c);
      // The token's centre is about 17 pixels from the ring's, so it sits on the ring's line of
      // radius 16.
      i.FillCircle(44, 20, 7, c);
      break;
  }
}

// Adds two sprites for a kind: "money" gives "task_money" while open and "task_money_met" once
// met.
static void TaskIcons(SpriteAtlas& atlas, const char* kind, Glyph glyph) {
  SpriteImage open(64, 64);
  open.StrokeCircle(32, 32, 29, 4, kLight);
  PaintGlyph(open, glyph, kLight);
  atlas.Add(std::string("task_") + kind, open);

  SpriteImage met(64, 64);
  met.FillCircle(32, 32, 30, kAccent1);
  PaintGlyph(met, glyph, kNight);
  // The badge goes on after the glyph so that the tick stays readable over it. It reaches pixel
  // 63, just inside the sprite.
  met.FillCircle(50, 50, 13, kNight);
  met.StrokeLine({44, 50}, {49, 55}, 4, kAccent1);
  met.StrokeLine({49, 55}, {57, 45}, 4, kAccent1);
  atlas.Add(std::string("task_") + kind + "_met", met);
}

void PaintOrganizationSprites(SpriteAtlas& atlas) {
  Logo(atlas, "logo_cloudhouse", true);
  Logo(atlas, "logo_vaporguild", false);
  Card(atlas, "org_cloudhouse", true);
  Card(atlas, "org_vaporguild", false);
  TaskIcons(atlas, "money", Glyph::money);
  TaskIcons(atlas, "rutation", Glyph::rutation);
  TaskIcons(atlas, "clicker", Glyph::clicker);
  TaskIcons(atlas, "fly", Glyph::fly);
  TaskIcons(atlas, "drip", Glyph::drip);

  SpriteImage row(96, 96);
  row.FillRoundedRect(1, 1, 94, 94, 24, Hex(0x2A1F40));
  row.StrokeRoundedRect(1, 1, 94, 94, 24, 3, kWall);
  // The border of 28 takes in the corners, whose curves end 25 pixels from each edge.
  atlas.Add("task_row", row, 28);
}
