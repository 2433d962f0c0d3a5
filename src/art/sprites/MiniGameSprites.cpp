#include "art/sprites/MiniGameSprites.h"

#include "art/sprites/SpritePalette.h"
#include "engine/graphics/SpriteAtlas.h"

static Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

static const Color kWood = Hex(0x8A5A3B);

// The wall at dusk behind a 2D game, darker towards the floor: plain, as it is shown stretched.
static SpriteImage Background() {
  SpriteImage b(72, 128);
  for (int y = 0; y < 128; ++y) {
    b.FillRoundedRect(0, static_cast<float>(y), 72, 1, 0,
                      Mix(kWall, kNight, static_cast<float>(y) / 127.0f));
  }
  return b;
}

static SpriteImage Ground() {
  SpriteImage g(256, 64);
  g.Fill(kWood);
  for (float x = 0; x < 256; x += 64) g.StrokeLine({x + 32, 14}, {x + 32, 64}, 2, Hex(0x6E4630));
  g.FillRoundedRect(0, 0, 256, 10, 0, kShelfEdge);
  g.FillRoundedRect(0, 8, 256, 3, 0, Hex(0x5BE7C4, 0.8f));
  return g;
}

// The wood beyond the ground's and the ceiling's edges, where a tall screen sees past them.
static SpriteImage GroundFill() {
  SpriteImage g(256, 64);
  g.Fill(kWood);
  for (float x = 0; x < 256; x += 64) g.StrokeLine({x + 32, 0}, {x + 32, 64}, 2, Hex(0x6E4630));
  return g;
}

// The jar in three layers: the glass behind the liquid, the liquid, and the outline with its lid
// and highlight in front. The glass's inside is the box (15..129, 30..180) of these 144 x 192.
static SpriteImage JarGlass() {
  SpriteImage j(144, 192);
  j.FillRoundedRect(6, 21, 132, 168, 27, Hex(0xF4EEFF, 0.12f));
  return j;
}

static SpriteImage JarFront() {
  SpriteImage j(144, 192);
  j.StrokeRoundedRect(6, 21, 132, 168, 27, 6, Hex(0xF4EEFF, 0.9f));
  j.FillRoundedRect(22, 2, 100, 22, 8, kShelfEdge);
  j.FillRoundedRect(22, 16, 100, 8, 3, kShelf);
  j.StrokeLine({29, 52}, {29, 142}, 8, Hex(0xFFFFFF, 0.45f));
  j.StrokeLine({29, 154}, {29, 163}, 8, Hex(0xFFFFFF, 0.45f));
  return j;
}

// Liquid, white to take its colour: a little darker at the bottom, a bright line at the surface.
static SpriteImage JarLiquid() {
  SpriteImage l(64, 64);
  for (int y = 0; y < 64; ++y) {
    const float shade = 1 - 0.25f * static_cast<float>(y) / 63.0f;
    l.FillRoundedRect(0, static_cast<float>(y), 64, 1, 0, {shade, shade, shade, 0.95f});
  }
  l.FillRoundedRect(0, 0, 64, 3, 0, {1, 1, 1, 1});
  return l;
}

// A round droplet with eyes, looking to the right.
static SpriteImage Flyer() {
  SpriteImage f(128, 128);
  f.FillTriangle({64, 4}, {100, 62}, {28, 62}, kAccent1);
  f.FillCircle(64, 76, 44, kAccent1);
  f.FillCircle(50, 66, 12, Hex(0xFFFFFF, 0.35f));
  for (float x : {70.0f, 94.0f}) {
    f.FillCircle(x, 72, 10, kLight);
    f.FillCircle(x + 3, 73, 5, kNight);
  }
  return f;
}

// A coil-like pipe standing up, its wide cap at the top (flip it for the pipe that hangs down).
static SpriteImage Pipe() {
  SpriteImage p(64, 256);
  p.FillRoundedRect(8, 16, 48, 240, 4, kShelf);
  for (float y = 40; y < 256; y += 24) p.FillRoundedRect(8, y, 48, 7, 3, kShelfEdge);
  p.FillRoundedRect(2, 2, 60, 26, 7, kShelfEdge);
  p.StrokeRoundedRect(2, 2, 60, 26, 7, 2, Hex(0x5BE7C4, 0.9f));
  return p;
}

static SpriteImage Coin() {
  SpriteImage c(96, 96);
  c.FillCircle(48, 48, 45, Hex(0xC98F12));
  c.FillCircle(48, 48, 39, kMoney);
  c.StrokeCircle(48, 48, 27, 4, Hex(0xC98F12));
  c.FillRoundedRect(44, 30, 8, 36, 3, Hex(0xC98F12));
  return c;
}

static SpriteImage Circle() {
  SpriteImage c(128, 128);
  c.FillCircle(64, 64, 62, {1, 1, 1, 1});
  return c;
}

static SpriteImage Ring() {
  SpriteImage r(192, 192);
  r.StrokeCircle(96, 96, 94, 5, {1, 1, 1, 1});
  return r;
}

// Soft light falling off from the middle, tinted by its renderer: the dodging game's glows.
static SpriteImage Glow() {
  SpriteImage g(128, 128);
  for (float r = 63; r > 4; r -= 5) g.FillCircle(64, 64, r, {1, 1, 1, 0.09f});
  return g;
}

static SpriteImage RingGlow() {
  SpriteImage r(192, 192);
  for (float w = 22; w > 2; w -= 4) r.StrokeCircle(96, 96, 90, w, {1, 1, 1, 0.1f});
  return r;
}

// A drip tip coming in: a rounded tip over a ribbed base, in the second accent.
static SpriteImage Obstacle() {
  SpriteImage o(96, 96);
  o.FillRoundedRect(26, 4, 44, 56, 22, kAccent2);
  o.FillRoundedRect(14, 50, 68, 42, 10, Hex(0xC2417A));
  for (float y = 60; y < 90; y += 10) o.FillRoundedRect(14, y, 68, 3, 1, Hex(0xFF8FC0));
  o.FillCircle(40, 22, 6, Hex(0xFFFFFF, 0.4f));
  return o;
}

// Neon signs on a clear ground, nearer than the wall's: a strip that drifts behind the flight.
// Nothing touches the sides, so strips side by side show no seam.
static SpriteImage NeonSigns() {
  SpriteImage n(144, 256);
  n.StrokeRoundedRect(14, 30, 62, 30, 10, 3, Hex(0x5BE7C4, 0.28f));
  n.StrokeLine({28, 45}, {62, 45}, 3, Hex(0x5BE7C4, 0.22f));
  n.StrokeCircle(104, 118, 22, 3, Hex(0xFF5FA2, 0.27f));
  n.FillRoundedRect(98, 96, 12, 10, 3, Hex(0xFF5FA2, 0.28f));
  n.StrokeRoundedRect(24, 178, 26, 56, 8, 3, Hex(0xFFC83D, 0.28f));
  n.StrokeLine({37, 166}, {37, 176}, 3, Hex(0xFFC83D, 0.28f));
  n.StrokeLine({84, 210}, {128, 210}, 3, Hex(0x5BE7C4, 0.21f));
  return n;
}

void PaintMiniGameSprites(SpriteAtlas& atlas) {
  atlas.Add("background", Background());
  atlas.Add("ground", Ground());
  atlas.Add("ground_fill", GroundFill());
  atlas.Add("jar_glass", JarGlass());
  atlas.Add("jar", JarFront());
  atlas.Add("jar_liquid", JarLiquid());
  atlas.Add("flyer", Flyer());
  atlas.Add("pipe", Pipe());
  atlas.Add("coin", Coin());
  atlas.Add("circle", Circle());
  atlas.Add("ring", Ring());
  atlas.Add("glow", Glow());
  atlas.Add("ring_glow", RingGlow());
  atlas.Add("obstacle", Obstacle());
  atlas.Add("neon_signs", NeonSigns());
}
