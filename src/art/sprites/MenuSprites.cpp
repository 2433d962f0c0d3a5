#include "art/sprites/MenuSprites.h"

#include "art/sprites/SpritePalette.h"
#include "engine/graphics/SpriteAtlas.h"

// Rows of pictures run down: y = 0 is the top.

// A bottle on the shop's sign: the game's mark on the loading screen.
static SpriteImage Logo() {
  SpriteImage l(160, 160);
  l.FillCircle(80, 80, 78, kWall);
  l.StrokeCircle(80, 80, 74, 5, kAccent1);
  l.FillRoundedRect(56, 62, 48, 70, 12, kAccent1);
  l.FillRoundedRect(70, 40, 20, 26, 4, kAccent1);
  l.FillRoundedRect(66, 28, 28, 14, 4, kAccent2);
  l.FillRoundedRect(56, 88, 48, 18, 0, kAccent2);
  // Vapour drifting from the cap.
  l.FillCircle(104, 30, 8, Hex(0xF4EEFF, 0.55f));
  l.FillCircle(118, 20, 6, Hex(0xF4EEFF, 0.4f));
  return l;
}

static SpriteImage BarTrack() {
  SpriteImage t(96, 48);
  t.FillRoundedRect(1, 1, 94, 46, 23, kPanelFill);
  t.StrokeRoundedRect(1, 1, 94, 46, 23, 4, kAccent1);
  return t;
}

static SpriteImage BarFill() {
  SpriteImage f(96, 48);
  f.FillRoundedRect(8, 8, 80, 32, 16, kAccent1);
  return f;
}

// The tutorial's pages: stock on a shelf with a coin, an offer, a signed contract.
static SpriteImage ShelfWithSale() {
  SpriteImage s(160, 160);
  s.FillRoundedRect(8, 112, 144, 14, 4, kShelf);
  s.FillRoundedRect(8, 122, 144, 6, 3, kShelfEdge);
  for (int i = 0; i < 3; ++i) {
    const float x = 22 + i * 42.0f;
    s.FillRoundedRect(x, 66, 30, 46, 8, i == 1 ? kAccent2 : kAccent1);
    s.FillRoundedRect(x + 9, 52, 12, 16, 3, kLight);
  }
  s.FillCircle(124, 36, 26, Hex(0xC98F12));
  s.FillCircle(124, 36, 22, kMoney);
  s.FillRoundedRect(121, 24, 6, 24, 2, Hex(0xC98F12));
  return s;
}

static SpriteImage Offer() {
  SpriteImage o(160, 160);
  o.FillRoundedRect(12, 20, 136, 96, 28, kAccent2);
  o.FillTriangle({40, 110}, {76, 110}, {36, 146}, kAccent2);
  o.FillRoundedRect(72, 36, 16, 46, 6, kNight);
  o.FillCircle(80, 96, 9, kNight);
  return o;
}

static SpriteImage Contract() {
  SpriteImage c(160, 160);
  c.FillRoundedRect(28, 10, 104, 140, 12, kLight);
  for (int i = 0; i < 4; ++i) c.FillRoundedRect(44, 30 + i * 20.0f, 72, 7, 3, kWall);
  c.FillCircle(104, 118, 26, kAccent1);
  c.StrokeLine({90, 118}, {100, 130}, 7, kNight);
  c.StrokeLine({100, 130}, {120, 106}, 7, kNight);
  return c;
}

// ---- play mode ----

static SpriteImage GameButton() {
  SpriteImage b(96, 96);
  b.FillRoundedRect(1, 1, 94, 94, 32, kPanelFill);
  b.StrokeRoundedRect(1, 1, 94, 94, 32, 4, kAccent1);
  return b;
}

// A glass jar whose liquid rises.
static SpriteImage Jar() {
  SpriteImage j(160, 160);
  j.FillRoundedRect(46, 14, 68, 18, 6, kShelfEdge);
  j.FillRoundedRect(30, 30, 100, 120, 24, Hex(0xF4EEFF, 0.25f));
  j.FillRoundedRect(36, 78, 88, 66, 18, kAccent1);
  j.StrokeRoundedRect(30, 30, 100, 120, 24, 5, kLight);
  j.FillRoundedRect(42, 44, 10, 44, 5, Hex(0xFFFFFF, 0.7f));
  return j;
}

// A droplet with eyes between two pipes.
static SpriteImage Droplet() {
  SpriteImage d(160, 160);
  d.FillRoundedRect(6, 0, 28, 52, 6, kShelfEdge);
  d.FillRoundedRect(6, 108, 28, 52, 6, kShelfEdge);
  d.FillRoundedRect(126, 0, 28, 70, 6, kShelfEdge);
  d.FillRoundedRect(126, 124, 28, 36, 6, kShelfEdge);
  d.FillCircle(80, 92, 36, kAccent1);
  d.FillTriangle({80, 30}, {112, 80}, {48, 80}, kAccent1);
  d.FillCircle(68, 88, 9, kLight);
  d.FillCircle(94, 88, 9, kLight);
  d.FillCircle(70, 90, 4, kNight);
  d.FillCircle(96, 90, 4, kNight);
  return d;
}

// A token circling a ring, with an obstacle coming in.
static SpriteImage Ring() {
  SpriteImage r(160, 160);
  r.StrokeCircle(80, 80, 52, 8, kShelfEdge);
  r.FillCircle(117, 43, 16, kAccent1);
  r.FillCircle(80, 80, 10, kMoney);
  r.FillTriangle({14, 136}, {38, 136}, {26, 114}, kAccent2);
  return r;
}

// ---- switches: the track says on or off by its mark as well as its colour ----

static SpriteImage SwitchTrack(bool on) {
  SpriteImage s(192, 96);
  s.FillRoundedRect(2, 2, 188, 92, 46, on ? kAccent1 : kWall);
  s.StrokeRoundedRect(2, 2, 188, 92, 46, 4, on ? kAccent1 : Hex(0x9A88B8));
  if (on) {
    s.FillRoundedRect(50, 28, 8, 40, 4, kNight);  // "I" on the left, where the knob is not
  } else {
    s.StrokeCircle(140, 48, 16, 6, kLight);  // "O" on the right
  }
  return s;
}

static SpriteImage Knob() {
  SpriteImage k(96, 96);
  k.FillCircle(48, 52, 42, Hex(0x000000, 0.3f));
  k.FillCircle(48, 48, 42, kLight);
  return k;
}

void PaintMenuSprites(SpriteAtlas& atlas) {
  atlas.Add("loading_logo", Logo());
  atlas.Add("loading_track", BarTrack(), 24);
  atlas.Add("loading_fill", BarFill(), 24);
  atlas.Add("tutorial_shelves", ShelfWithSale());
  atlas.Add("tutorial_event", Offer());
  atlas.Add("tutorial_contract", Contract());
  atlas.Add("button_game", GameButton(), 40);
  atlas.Add("game_clicker", Jar());
  atlas.Add("game_skyflit", Droplet());
  atlas.Add("game_boundly", Ring());
  atlas.Add("switch_on", SwitchTrack(true));
  atlas.Add("switch_off", SwitchTrack(false));
  atlas.Add("switch_knob", Knob());
}
