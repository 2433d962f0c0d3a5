#include "app/ObjectDescription.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

static std::string SegmentOf(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  std::vector<GameObject*> siblings;
  if (parent) {
    for (int i = 0; i < parent->childCount(); ++i) siblings.push_back(parent->GetChild(i)->gameObject());
  } else if (object.scene()) {
    siblings = object.scene()->rootObjects();
  }
  int sameName = 0;
  for (GameObject* s : siblings) sameName += s->name == object.name ? 1 : 0;
  const bool plain = sameName <= 1 && !object.name.empty() && object.name.find('/') == std::string::npos &&
                     object.name[0] != '#';
  if (plain) return object.name;
  return std::string("#").append(std::to_string(object.transform().GetSiblingIndex()));
}

std::string ObjectPath(const GameObject& object) {
  std::string path = SegmentOf(object);
  for (const Transform* p = object.transform().parent(); p; p = p->parent()) {
    path = SegmentOf(*p->gameObject()) + "/" + path;
  }
  return path;
}

void WriteRoundedNumber(double value, std::string& out) {
  double r = std::round(value * 1000.0) / 1000.0;
  if (r == 0) r = 0;  // no "-0"
  WriteJsonNumber(r, out);
}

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
  return static_cast<float>(r >= 360.0 ? r - 360.0 : r);
}

std::string DescribeObject(const GameObject& object) {
  std::string out = "{\"path\":";
  WriteJsonString(ObjectPath(object), out);
  out += ",\"active\":";
  out += object.activeSelf() ? "true" : "false";
  if (const auto* text = object.GetComponent<Text>()) {
    out += ",\"text\":";
    WriteJsonString(text->text, out);
  }
  if (const auto* selectable = object.GetComponent<Selectable>()) {
    out += ",\"interactable\":";
    out += selectable->interactable ? "true" : "false";
  }
  if (const auto* image = object.GetComponent<Image>()) {
    out += ",\"fill\":";
    WriteRoundedNumber(image->fillAmount, out);
    out += ",\"sprite\":";
    WriteJsonString(image->sprite, out);
  }
  if (const auto* rect = object.GetComponent<RectTransform>()) {
    WriteVector(out, "anchoredPosition", {rect->anchoredPosition.x, rect->anchoredPosition.y});
  }
  const Transform& t = object.transform();
  const Vector3 p = t.localPosition();
  const Vector3 s = t.localScale();
  const Vector3 e = t.localEulerAngles();
  WriteVector(out, "localPosition", {p.x, p.y, p.z});
  WriteVector(out, "localScale", {s.x, s.y, s.z});
  WriteVector(out, "euler", {EulerForPrint(e.x), EulerForPrint(e.y), EulerForPrint(e.z)});
  out += ",\"children\":";
  WriteJsonInteger(t.childCount(), out);
  if (const auto* renderer = object.GetComponent<MeshRenderer>()) {
    out += ",\"keywords\":[";
    bool first = true;
    for (const std::string& k : renderer->material.shaderKeywords()) {
      if (!first) out += ',';
      first = false;
      WriteJsonString(k, out);
    }
    out += ']';
  }
  if (const auto* audio = object.GetComponent<AudioSource>()) {
    out += ",\"playing\":";
    out += audio->isPlaying() ? "true" : "false";
  }
  out += '}';
  return out;
}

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
