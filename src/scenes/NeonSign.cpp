/*
 * Builds the shop's name as a sign of thin boxes over a dark plate. Each letter is looked up in a
 * table of strokes measured in letter heights. BuildNeonSign goes through the name twice: first to
 * add up its width, which sizes the plate and centres the text, then to place one box per stroke
 * from left to right. Sizes become world units only when multiplied by letterHeight.
 */
#include "scenes/NeonSign.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"

// A tube from one point to another of a letter's cell: x from its left, y from the base line,
// in letter heights (lower case stands 0.6 tall).
struct Stroke {
  float x0, y0, x1, y1;
};

// The width leaves out the gap to the next letter. It is 0 for 'i', whose tubes stand on a single
// vertical line.
struct Glyph {
  char letter;
  float width;
  std::vector<Stroke> strokes;
};

// Only the letters of the name, drawn in straight tubes as a sign maker bends them.
static const std::vector<Glyph>& Glyphs() {
  static const std::vector<Glyph> glyphs{
      {'M', 0.6f, {{0, 0, 0, 1}, {0, 1, 0.3f, 0.5f}, {0.3f, 0.5f, 0.6f, 1}, {0.6f, 1, 0.6f, 0}}},
      {'i', 0, {{0, 0, 0, 0.6f}, {0, 0.78f, 0, 0.84f}}},
      {'s',
       0.4f,
       {{0.4f, 0.6f, 0, 0.6f},
        {0, 0.6f, 0, 0.3f},
        {0, 0.3f, 0.4f, 0.3f},
        {0.4f, 0.3f, 0.4f, 0},
        {0.4f, 0, 0, 0}}},
      {'t', 0.35f, {{0.12f, 0, 0.12f, 0.85f}, {0, 0.6f, 0.35f, 0.6f}}},
      {'m',
       0.5f,
       {{0, 0, 0, 0.6f}, {0, 0.6f, 0.5f, 0.6f}, {0.25f, 0.6f, 0.25f, 0}, {0.5f, 0.6f, 0.5f, 0}}},
      {'a',
       0.4f,
       {{0, 0.6f, 0.4f, 0.6f},
        {0.4f, 0.6f, 0.4f, 0},
        {0.4f, 0, 0, 0},
        {0, 0, 0, 0.3f},
        {0, 0.3f, 0.4f, 0.3f}}},
      {'r', 0.35f, {{0, 0, 0, 0.6f}, {0, 0.6f, 0.35f, 0.6f}}},
      {'k', 0.35f, {{0, 0, 0, 1}, {0, 0.25f, 0.35f, 0.6f}, {0.12f, 0.37f, 0.35f, 0}}},
      {'e',
       0.4f,
       {{0, 0.3f, 0.4f, 0.3f},
        {0.4f, 0.3f, 0.4f, 0.6f},
        {0.4f, 0.6f, 0, 0.6f},
        {0, 0.6f, 0, 0},
        {0, 0, 0.4f, 0}}},
  };
  return glyphs;
}

// The match is case-sensitive, and a letter without an entry gives null. BuildNeonSign
// dereferences the result, so a new letter in kName needs a glyph first.
static const Glyph* GlyphOf(char letter) {
  for (const Glyph& g : Glyphs()) {
    if (g.letter == letter) return &g;
  }
  return nullptr;
}

static constexpr const char* kName = "Mistmarket";
// Counted from the start of kName, so the two must change together.
static constexpr int kFirstAccentLetters = 4;  // "Mist"
static constexpr float kGap = 0.22f;           // between letters, in letter heights
static constexpr float kTube = 0.11f;          // a tube's thickness, in letter heights
static constexpr Color kAccent1{0.357f, 0.906f, 0.769f, 1};
static constexpr Color kAccent2{1.0f, 0.373f, 0.635f, 1};
static constexpr Color kPlate{0.106f, 0.071f, 0.149f, 1};
static constexpr Color kNeonStrength{0.9f, 0.9f, 0.9f, 1};

static GameObject* Part(GameObject* parent, std::string name, Color color, Vector3 at,
                        Vector3 scale, float turn) {
  GameObject* o = parent->CreateChild(std::move(name));
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalEulerAngles({0, 0, turn});
  o->transform().SetLocalScale(scale);
  auto* look = o->AddComponent<MeshRenderer>();
  look->mesh = "box";
  // Taken from the object because the name parameter has been moved from.
  look->material.name = o->name;
  look->material.color = color;
  return o;
}

GameObject* BuildNeonSign(GameObject* parent, Vector3 centre, float letterHeight) {
  GameObject* sign = parent->CreateChild("Sign");
  sign->transform().SetLocalPosition(centre);
  // Starting at minus one gap leaves gaps only between letters: the glyphs add up to 3.7 and the
  // nine gaps to 1.98, giving 5.68.
  float width = -kGap;
  for (const char* c = kName; *c; ++c) width += GlyphOf(*c)->width + kGap;
  const float h = letterHeight;
  // The plate's depth and offset are fixed and don't grow with letterHeight, unlike the tubes'
  // thickness.
  Part(sign, "Plate", kPlate, {0, 0, 0.03f}, {(width + 0.6f) * h, 1.5f * h, 0.04f}, 0);

  float x = -width / 2;
  for (int i = 0; kName[i]; ++i) {
    const Glyph& glyph = *GlyphOf(kName[i]);
    const Color color = i < kFirstAccentLetters ? kAccent1 : kAccent2;
    int n = 0;
    for (const Stroke& s : glyph.strokes) {
      const float dx = s.x1 - s.x0, dy = s.y1 - s.y0;
      const float length = std::sqrt(dx * dx + dy * dy);
      // Taking off 0.5 puts the middle of a capital's height at the sign's centre. The first
      // stroke of 'M' runs from y 0 to 1, so its middle lands at 0.
      const Vector3 middle{(x + (s.x0 + s.x1) / 2) * h, ((s.y0 + s.y1) / 2 - 0.5f) * h, 0};
      // The angle is in degrees. A stroke drawn right to left gives 180, which leaves the box
      // looking the same.
      const float turn = std::atan2(dy, dx) * 180 / 3.14159265f;
      // The extra kTube of length carries each box half a thickness past both ends, so tubes that
      // meet at a corner close it. The letter's index keeps names apart when a letter repeats, as
      // in "t3_0" and "t9_0".
      GameObject* tube =
          Part(sign, std::string(1, kName[i]) + std::to_string(i) + "_" + std::to_string(n++),
               color, middle, {(length + kTube) * h, kTube * h, kTube * h}, turn);
      auto& material = tube->GetComponent<MeshRenderer>()->material;
      material.SetColor("_EmissionColor", kNeonStrength);
      material.EnableKeyword("_EMISSION");
    }
    x += glyph.width + kGap;
  }
  return sign;
}
