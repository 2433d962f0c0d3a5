#include "art/sprites/OrganizationSprites.h"

#include <cmath>
#include <optional>
#include <string>

#include "art/sprites/SpritePalette.h"
#include "engine/graphics/SpriteAtlas.h"

static const Color kReputation = Hex(0x7FD1FF);

// ---- emblems, drawn in a box of side s at (x, y) ----

static void Cloud(SpriteImage& p, float x, float y, float s, Color c) {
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
    const float a = 3.14159265f / 3 * static_cast<float>(i) + 3.14159265f / 6;
    corners[i] = {centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
  }
  for (int i = 0; i < 6; ++i) p.FillTriangle(centre, corners[i], corners[(i + 1) % 6], c);
  p.FillCircle(centre.x, centre.y, s * 0.17f, hole);
}

// A drop with a leaf at its side: a small maker of fruit liquids.
static void Drop(SpriteImage& p, float x, float y, float s, Color c, Color hole) {
  p.FillCircle(x + s * 0.46f, y + s * 0.62f, s * 0.26f, c);
  p.FillTriangle({x + s * 0.22f, y + s * 0.56f}, {x + s * 0.7f, y + s * 0.56f},
                 {x + s * 0.46f, y + s * 0.08f}, c);
  p.FillCircle(x + s * 0.38f, y + s * 0.6f, s * 0.07f, hole);  // the shine
  p.FillTriangle({x + s * 0.7f, y + s * 0.36f}, {x + s * 0.94f, y + s * 0.14f},
                 {x + s * 0.8f, y + s * 0.44f}, c);
}

// A coil: a zigzag spring between two posts.
static void Coil(SpriteImage& p, float x, float y, float s, Color c) {
  const float t = s * 0.08f;
  p.StrokeLine({x + s * 0.2f, y + s * 0.12f}, {x + s * 0.2f, y + s * 0.88f}, t, c);
  p.StrokeLine({x + s * 0.8f, y + s * 0.12f}, {x + s * 0.8f, y + s * 0.88f}, t, c);
  for (int i = 0; i < 4; ++i) {
    const float top = y + s * (0.2f + 0.16f * static_cast<float>(i));
    p.StrokeLine({x + s * 0.2f, top}, {x + s * 0.8f, top + s * 0.08f}, t, c);
    p.StrokeLine({x + s * 0.8f, top + s * 0.08f}, {x + s * 0.2f, top + s * 0.16f}, t, c);
  }
}

// Three waves under a sail: a maker by the sea.
static void Waves(SpriteImage& p, float x, float y, float s, Color c) {
  p.FillTriangle({x + s * 0.5f, y + s * 0.08f}, {x + s * 0.5f, y + s * 0.5f},
                 {x + s * 0.8f, y + s * 0.5f}, c);
  p.FillTriangle({x + s * 0.44f, y + s * 0.18f}, {x + s * 0.44f, y + s * 0.5f},
                 {x + s * 0.2f, y + s * 0.5f}, c);
  const float t = s * 0.07f;
  for (int row = 0; row < 2; ++row) {
    const float base = y + s * (0.66f + 0.16f * static_cast<float>(row));
    for (int i = 0; i < 4; ++i) {
      const float left = x + s * (0.12f + 0.19f * static_cast<float>(i));
      p.StrokeLine({left, base}, {left + s * 0.095f, base - s * 0.06f}, t, c);
      p.StrokeLine({left + s * 0.095f, base - s * 0.06f}, {left + s * 0.19f, base}, t, c);
    }
  }
}

// A bolt of lightning.
static void Spark(SpriteImage& p, float x, float y, float s, Color c) {
  p.FillTriangle({x + s * 0.58f, y + s * 0.04f}, {x + s * 0.22f, y + s * 0.56f},
                 {x + s * 0.54f, y + s * 0.56f}, c);
  p.FillTriangle({x + s * 0.46f, y + s * 0.44f}, {x + s * 0.78f, y + s * 0.44f},
                 {x + s * 0.42f, y + s * 0.96f}, c);
}

// The upper half of a ring, as a chain of short strokes.
static void Arch(SpriteImage& p, Vector2 centre, float radius, float thickness, Color c) {
  constexpr int kSteps = 24;
  for (int i = 0; i < kSteps; ++i) {
    const float a0 = 3.14159265f * static_cast<float>(i) / kSteps;
    const float a1 = 3.14159265f * static_cast<float>(i + 1) / kSteps;
    p.StrokeLine({centre.x - radius * std::cos(a0), centre.y - radius * std::sin(a0)},
                 {centre.x - radius * std::cos(a1), centre.y - radius * std::sin(a1)}, thickness,
                 c);
  }
}

// Bands of a northern light rising over the horizon.
static void Aurora(SpriteImage& p, float x, float y, float s, Color c) {
  const Vector2 centre{x + s * 0.5f, y + s * 0.82f};
  for (float r : {0.44f, 0.31f, 0.18f}) Arch(p, centre, s * r, s * 0.075f, c);
  p.StrokeLine({x + s * 0.02f, centre.y + s * 0.06f}, {x + s * 0.98f, centre.y + s * 0.06f},
               s * 0.075f, c);
}

// A mountain peak with a star above it.
static void Peak(SpriteImage& p, float x, float y, float s, Color c, Color hole) {
  p.FillTriangle({x + s * 0.06f, y + s * 0.9f}, {x + s * 0.94f, y + s * 0.9f},
                 {x + s * 0.5f, y + s * 0.3f}, c);
  p.FillTriangle({x + s * 0.38f, y + s * 0.46f}, {x + s * 0.62f, y + s * 0.46f},
                 {x + s * 0.5f, y + s * 0.64f}, hole);  // the snow line
  p.FillTriangle({x + s * 0.5f, y + s * 0.02f}, {x + s * 0.6f, y + s * 0.2f},
                 {x + s * 0.4f, y + s * 0.2f}, c);
  p.FillTriangle({x + s * 0.5f, y + s * 0.26f}, {x + s * 0.4f, y + s * 0.08f},
                 {x + s * 0.6f, y + s * 0.08f}, c);
}

enum class Emblem { cloud, nut, drop, coil, waves, spark, aurora, peak };

static void PaintEmblem(SpriteImage& p, Emblem emblem, float x, float y, float s, Color c,
                        Color back) {
  switch (emblem) {
    case Emblem::cloud:
      Cloud(p, x - s * 0.06f, y - s * 0.14f, s * 1.15f, c);
      break;
    case Emblem::nut:
      Nut(p, x, y, s, c, back);
      break;
    case Emblem::drop:
      Drop(p, x, y, s, c, back);
      break;
    case Emblem::coil:
      Coil(p, x, y, s, c);
      break;
    case Emblem::waves:
      Waves(p, x, y, s, c);
      break;
    case Emblem::spark:
      Spark(p, x, y, s, c);
      break;
    case Emblem::aurora:
      Aurora(p, x, y, s, c);
      break;
    case Emblem::peak:
      Peak(p, x, y, s, c, back);
      break;
  }
}

struct OrganizationLook {
  const char* name;  // the asset's name in lower case, as its sprites are named
  Emblem emblem;
  Color accent;
  bool liquids;  // a maker of liquids, else of devices
};

static void Logo(SpriteAtlas& atlas, const OrganizationLook& look) {
  constexpr int kSide = 128;
  SpriteImage l(kSide, kSide);
  l.FillCircle(64, 64, 62, kWall);
  l.StrokeCircle(64, 64, 62, 4, look.accent);
  PaintEmblem(l, look.emblem, 24, 24, 80, look.accent, kWall);
  atlas.Add(std::string("logo_") + look.name, l);
}

// The card of the shop's organization rows: the emblem on a panel framed in its accent, and under
// it the kind of maker: two drops for liquids, a mouthpiece for devices.
static void Card(SpriteAtlas& atlas, const OrganizationLook& look) {
  constexpr int kSide = 128;
  SpriteImage c(kSide, kSide);
  c.FillRoundedRect(2, 5, kSide - 4, kSide - 5, 18, {0, 0, 0, 0.25f});
  c.FillRoundedRect(2, 2, kSide - 4, kSide - 5, 18, kPanelFill);
  c.StrokeRoundedRect(2, 2, kSide - 4, kSide - 5, 18, 3, look.accent);
  PaintEmblem(c, look.emblem, 26, 12, 76, look.accent, kPanelFill);
  if (look.liquids) {
    for (float x : {50.0f, 78.0f}) {
      c.FillCircle(x, 106, 6, kLight);
      c.FillTriangle({x - 5, 104}, {x + 5, 104}, {x, 92}, kLight);
    }
  } else {
    c.FillRoundedRect(42, 100, 44, 10, 5, kLight);
  }
  atlas.Add(std::string("org_") + look.name, c);
}

// ---- task icons, 64 x 64: what is counted, with a badge of the mini-game that counts it; dark
// on a filled disc once met ----

enum class Glyph { money, reputation, clicker, fly, drip, pipe, play, clock, trophy, gem };

// Draws in the 64-pixel box of a glyph, moved to (x, y) and scaled by k.
struct GlyphPen {
  SpriteImage& i;
  float x = 0, y = 0, k = 1;

  Vector2 P(float px, float py) const { return {x + px * k, y + py * k}; }
  void Circle(float cx, float cy, float r, Color c) const {
    i.FillCircle(x + cx * k, y + cy * k, r * k, c);
  }
  void Ring(float cx, float cy, float r, float t, Color c) const {
    i.StrokeCircle(x + cx * k, y + cy * k, r * k, t * k, c);
  }
  void Rect(float rx, float ry, float w, float h, float r, Color c) const {
    i.FillRoundedRect(x + rx * k, y + ry * k, w * k, h * k, r * k, c);
  }
  void Frame(float rx, float ry, float w, float h, float r, float t, Color c) const {
    i.StrokeRoundedRect(x + rx * k, y + ry * k, w * k, h * k, r * k, t * k, c);
  }
  void Triangle(Vector2 a, Vector2 b, Vector2 d, Color c) const {
    i.FillTriangle(P(a.x, a.y), P(b.x, b.y), P(d.x, d.y), c);
  }
  void Line(Vector2 a, Vector2 b, float t, Color c) const {
    i.StrokeLine(P(a.x, a.y), P(b.x, b.y), t * k, c);
  }
};

static void PaintGlyph(const GlyphPen& p, Glyph glyph, Color c) {
  switch (glyph) {
    case Glyph::money:
      p.Ring(32, 32, 16, 4, c);
      p.Rect(29, 22, 6, 20, 2, c);
      break;
    case Glyph::reputation:  // the display's arrow up, so a task reads as the number it counts
      p.Triangle({32, 12}, {50, 34}, {14, 34}, c);
      p.Rect(26, 32, 12, 18, 2, c);
      break;
    case Glyph::clicker:  // a jar with its lid
      p.Rect(22, 14, 20, 7, 2, c);
      p.Frame(18, 22, 28, 30, 7, 4, c);
      p.Rect(22, 36, 20, 12, 3, c);
      break;
    case Glyph::fly:  // a droplet
      p.Circle(32, 38, 12, c);
      p.Triangle({21, 34}, {43, 34}, {32, 12}, c);
      break;
    case Glyph::drip:  // a token on its ring
      p.Ring(32, 32, 16, 4, c);
      p.Circle(44, 20, 7, c);
      break;
    case Glyph::pipe:  // a pair of pipes with the gap between them
      p.Rect(24, 12, 16, 14, 2, c);
      p.Rect(20, 22, 24, 6, 2, c);
      p.Rect(20, 36, 24, 6, 2, c);
      p.Rect(24, 40, 16, 14, 2, c);
      break;
    case Glyph::play:  // games played
      p.Triangle({24, 16}, {24, 48}, {48, 32}, c);
      break;
    case Glyph::clock:
      p.Ring(32, 32, 17, 4, c);
      p.Line({32, 32}, {32, 21}, 4, c);
      p.Line({32, 32}, {40, 36}, 4, c);
      break;
    case Glyph::trophy:  // games won
      p.Rect(20, 14, 24, 16, 8, c);
      p.Rect(29, 28, 6, 12, 1, c);
      p.Rect(22, 40, 20, 6, 2, c);
      p.Ring(19, 21, 6, 3, c);
      p.Ring(45, 21, 6, 3, c);
      break;
    case Glyph::gem:  // collectibles picked up
      p.Triangle({20, 26}, {44, 26}, {32, 50}, c);
      p.Triangle({26, 16}, {38, 16}, {44, 26}, c);
      p.Triangle({26, 16}, {44, 26}, {20, 26}, c);
      break;
  }
}

// A task's icons, task_NAME and task_NAME_met; the badge, when there is one, names the game.
static void TaskIcons(SpriteAtlas& atlas, const std::string& name, Glyph glyph,
                      std::optional<Glyph> badge = std::nullopt) {
  const auto paint = [&](SpriteImage& i, Color ink, Color badgeBack) {
    PaintGlyph({i}, glyph, ink);
    if (!badge) return;
    i.FillCircle(13, 13, 13, badgeBack);
    i.StrokeCircle(13, 13, 13, 2, ink);
    PaintGlyph({i, 1, 1, 0.375f}, *badge, ink);
  };
  SpriteImage open(64, 64);
  open.StrokeCircle(32, 32, 29, 4, kLight);
  paint(open, kLight, kWall);
  atlas.Add("task_" + name, open);

  SpriteImage met(64, 64);
  met.FillCircle(32, 32, 30, kAccent1);
  paint(met, kNight, kAccent1);
  met.FillCircle(50, 50, 13, kNight);
  met.StrokeLine({44, 50}, {49, 55}, 4, kAccent1);
  met.StrokeLine({49, 55}, {57, 45}, 4, kAccent1);
  atlas.Add("task_" + name + "_met", met);
}

void PaintOrganizationSprites(SpriteAtlas& atlas) {
  const OrganizationLook looks[] = {
      {"brookdew", Emblem::drop, Hex(0x9BD94C), true},
      {"cloudhouse", Emblem::cloud, kAccent1, true},
      {"harborbrew", Emblem::waves, kReputation, true},
      {"lumendistill", Emblem::aurora, kAccent2, true},
      {"coilyard", Emblem::coil, Hex(0xFF8A3D), false},
      {"vaporguild", Emblem::nut, kAccent2, false},
      {"xenonspark", Emblem::spark, kMoney, false},
      {"zenithworks", Emblem::peak, kAccent1, false},
  };
  for (const OrganizationLook& look : looks) {
    Logo(atlas, look);
    Card(atlas, look);
  }
  TaskIcons(atlas, "money", Glyph::money);
  TaskIcons(atlas, "rutation", Glyph::reputation);
  TaskIcons(atlas, "clicker", Glyph::clicker);
  TaskIcons(atlas, "fly", Glyph::fly);
  TaskIcons(atlas, "drip", Glyph::drip);
  // One per statistic of the mini-games, in the order of the task types.
  TaskIcons(atlas, "fly_coin", Glyph::money, Glyph::fly);
  TaskIcons(atlas, "fly_pipe", Glyph::pipe, Glyph::fly);
  TaskIcons(atlas, "fly_game", Glyph::play, Glyph::fly);
  TaskIcons(atlas, "clicker_bottle", Glyph::clicker);
  TaskIcons(atlas, "clicker_coin", Glyph::money, Glyph::clicker);
  TaskIcons(atlas, "clicker_time", Glyph::clock, Glyph::clicker);
  TaskIcons(atlas, "clicker_win", Glyph::trophy, Glyph::clicker);
  TaskIcons(atlas, "clicker_game", Glyph::play, Glyph::clicker);
  TaskIcons(atlas, "drip_score", Glyph::gem, Glyph::drip);
  TaskIcons(atlas, "drip_coin", Glyph::money, Glyph::drip);
  TaskIcons(atlas, "drip_time", Glyph::clock, Glyph::drip);
  TaskIcons(atlas, "drip_game", Glyph::play, Glyph::drip);

  SpriteImage row(96, 96);
  row.FillRoundedRect(1, 1, 94, 94, 24, Hex(0x2A1F40));
  row.StrokeRoundedRect(1, 1, 94, 94, 24, 3, kWall);
  atlas.Add("task_row", row, 28);
}
