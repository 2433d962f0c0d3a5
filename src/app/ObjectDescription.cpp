/*
 * Writes scene objects as text for the driver: a path that names one object, a line of JSON for
 * its state, or an indented tree. ObjectPath joins one segment a level, each from SegmentOf.
 * DescribeObject puts that path first, then appends the members in its own fixed order, whatever
 * order they were asked for. Fractional numbers pass through WriteRoundedNumber, which keeps the
 * text steady enough to compare between runs.
 */
#include "app/ObjectDescription.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

// Gives the name when it is the only one among the siblings, else # and the sibling index. Of the
// children Card, Card and Title, both Cards take the index form and Title stays as it is.
static std::string SegmentOf(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  std::vector<GameObject*> siblings;
  if (parent) {
    for (int i = 0; i < parent->childCount(); ++i)
      siblings.push_back(parent->GetChild(i)->gameObject());
  } else if (object.scene()) {
    siblings = object.scene()->rootObjects();
  }
  // The object counts itself, so a unique name gives 1. With neither a parent nor a scene the list
  // is empty and the count 0, which also passes as unique.
  int sameName = 0;
  for (GameObject* s : siblings) sameName += s->name == object.name ? 1 : 0;
  // An empty name would leave a blank segment, a slash would read as two segments and a leading #
  // as an index, so such names take the index form even when unique.
  const bool plain = sameName <= 1 && !object.name.empty() &&
                     object.name.find('/') == std::string::npos && object.name[0] != '#';
  if (plain) return object.name;
  return std::string("#").append(std::to_string(object.transform().GetSiblingIndex()));
}

std::string ObjectPath(const GameObject& object) {
  std::string path = SegmentOf(object);
  // Climbs to the root, putting each parent's segment in front, so the path is built from its end.
  for (const Transform* p = object.transform().parent(); p; p = p->parent()) {
    path = SegmentOf(*p->gameObject()) + "/" + path;
  }
  return path;
}

void WriteRoundedNumber(double value, std::string& out) {
  // 1.23456 becomes 1234.56, rounds to 1235 and prints as 1.235. -0.0002 rounds to negative zero,
  // which compares equal to 0, so the next line replaces it with a plain zero.
  double r = std::round(value * 1000.0) / 1000.0;
  if (r == 0) r = 0;  // no "-0"
  WriteJsonNumber(r, out);
}

// Starts with a comma, so something must already stand in the JSON object: the path, which is
// written first whatever members are asked for.
static void WriteVector(std::string& out, const char* name, std::initializer_list<float> values) {
  out += ",\"";
  out += name;
  out += "\":[";
  bool first = true;
  for (float v : values) {
    if (!first) out += ',';
    first = false;
    WriteRoundedNumber(v, out);
  }
  out += ']';
}

static float EulerForPrint(float degrees) {
  // 359.9996 rounds to 360, which is 0.
  const double r = std::round(degrees * 1000.0) / 1000.0;
  // The test is on the rounded value, as 359.9996 itself is still below 360. An angle of 359.9994
  // stays 359.999.
  return static_cast<float>(r >= 360.0 ? r - 360.0 : r);
}

// The members `print` shows, in the order it shows them; an object shows those it has.
static constexpr std::array kMemberNames{
    "active",           "text",          "interactable", "fill",  "sprite",
    "anchoredPosition", "localPosition", "localScale",   "euler", "children",
    "keywords",         "playing",       "color",        "screen"};

// Tells only that the name is known: an object without the matching component still prints nothing
// for it.
bool IsPrintMember(std::string_view name) {
  return std::find(kMemberNames.begin(), kMemberNames.end(), name) != kMemberNames.end();
}

std::string DescribeObject(const GameObject& object, const std::vector<std::string>& members,
                           const ScreenRectOf& screenOf) {
  // An empty list asks for every member except color and screen, which search the list themselves
  // further down and so need to be named.
  const auto wanted = [&members](std::string_view name) {
    return members.empty() || std::find(members.begin(), members.end(), name) != members.end();
  };
  std::string out = "{\"path\":";
  WriteJsonString(ObjectPath(object), out);
  if (wanted("active")) {
    out += ",\"active\":";
    out += object.activeSelf() ? "true" : "false";
  }
  // A component the object lacks leaves its key out rather than writing null, so a reader must
  // allow for missing keys.
  if (const auto* text = object.GetComponent<Text>(); text && wanted("text")) {
    out += ",\"text\":";
    WriteJsonString(text->text, out);
  }
  if (const auto* selectable = object.GetComponent<Selectable>();
      selectable && wanted("interactable")) {
    out += ",\"interactable\":";
    out += selectable->interactable ? "true" : "false";
  }
  if (const auto* image = object.GetComponent<Image>()) {
    if (wanted("fill")) {
      out += ",\"fill\":";
      WriteRoundedNumber(image->fillAmount, out);
    }
    if (wanted("sprite")) {
      out += ",\"sprite\":";
      WriteJsonString(image->sprite, out);
    }
  }
  if (const auto* rect = object.GetComponent<RectTransform>(); rect && wanted("anchoredPosition")) {
    WriteVector(out, "anchoredPosition", {rect->anchoredPosition.x, rect->anchoredPosition.y});
  }
  const Transform& t = object.transform();
  const Vector3 p = t.localPosition();
  const Vector3 s = t.localScale();
  const Vector3 e = t.localEulerAngles();
  if (wanted("localPosition")) WriteVector(out, "localPosition", {p.x, p.y, p.z});
  if (wanted("localScale")) WriteVector(out, "localScale", {s.x, s.y, s.z});
  if (wanted("euler"))
    WriteVector(out, "euler", {EulerForPrint(e.x), EulerForPrint(e.y), EulerForPrint(e.z)});
  if (wanted("children")) {
    out += ",\"children\":";
    WriteJsonInteger(t.childCount(), out);
  }
  if (const auto* renderer = object.GetComponent<MeshRenderer>(); renderer && wanted("keywords")) {
    out += ",\"keywords\":[";
    bool first = true;
    for (const std::string& k : renderer->material.shaderKeywords()) {
      if (!first) out += ',';
      first = false;
      WriteJsonString(k, out);
    }
    out += ']';
  }
  if (const auto* audio = object.GetComponent<AudioSource>(); audio && wanted("playing")) {
    out += ",\"playing\":";
    out += audio->isPlaying() ? "true" : "false";
  }
  // Named only, as the colour a UI element is drawn with (an image's, else a label's).
  if (std::find(members.begin(), members.end(), "color") != members.end()) {
    const Graphic* graphic = object.GetComponent<Image>();
    if (!graphic) graphic = object.GetComponent<Text>();
    // With neither an image nor a label there is no color key, even though it was asked for.
    if (graphic) {
      const Color c = graphic->color;
      WriteVector(out, "color", {c.r, c.g, c.b, c.a});
    }
  }
  // Named only: a projection is no part of an object's plain description.
  if (screenOf && std::find(members.begin(), members.end(), "screen") != members.end()) {
    // A named screen with no rectangle prints null, which tells a hidden object from one whose
    // screen was not asked for.
    if (const std::optional<Rect> r = screenOf(object)) {
      // Whole pixels: a projection's last digits differ between compilers.
      WriteVector(out, "screen",
                  {std::round(r->xMin()), std::round(r->yMin()), std::round(r->xMax()),
                   std::round(r->yMax())});
    } else {
      out += ",\"screen\":null";
    }
  }
  out += '}';
  return out;
}

// Calls itself for each child with depth + 1, so a branch follows its parent directly. The state
// is the object's own: a child marked active can still be hidden by an inactive parent. Names are
// printed raw, so siblings with one name look alike here, unlike in ObjectPath. depth must not be
// negative, as it is cast to an unsigned size.
std::string DescribeTree(const GameObject& object, int depth) {
  std::string out(static_cast<std::size_t>(depth) * 2, ' ');
  out += object.name;
  out += object.activeSelf() ? " (active)" : " (inactive)";
  out += " [";
  bool first = true;
  for (const auto& c : object.components()) {
    if (!first) out += ", ";
    first = false;
    out += c->TypeName();
  }
  out += "]\n";
  for (int i = 0; i < object.transform().childCount(); ++i) {
    out += DescribeTree(*object.transform().GetChild(i)->gameObject(), depth + 1);
  }
  return out;
}
