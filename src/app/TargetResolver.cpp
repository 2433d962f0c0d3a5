/*
 * Turns the text of a script target into an object or a component field, reading the scene without
 * changing it. ResolveTarget looks at the part before the first slash to choose between two
 * readings: a path of object names from the scene's roots, or a component type with an optional
 * index and members. Paths go to FollowPath, which descends one child per segment, and members to
 * FollowMembers, which hands over to FollowPath as soon as a reference is followed by a slash.
 * Failures come back as text in the variant, and the untouched target is passed along so that most
 * messages can quote it.
 */
#include "app/TargetResolver.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/core/Scene.h"

// Accepts only a complete non-negative number: "2" gives 2, while "", "2x", "-1" and a value too
// big for int give nothing.
static std::optional<int> ParseIndex(std::string_view digits) {
  int n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc() || end != digits.data() + digits.size() || n < 0) return std::nullopt;
  return n;
}

static std::string Quoted(std::string_view s) {
  return std::string("\"").append(s).append("\"");
}

// The children of an object, or the scene's roots for null; inactive ones included.
static GameObject* Child(const Scene& scene, GameObject* parent, std::string_view segment) {
  // Both cases end up in one list, so "#N" and names work alike for roots and for children.
  std::vector<GameObject*> children;
  if (parent) {
    for (int i = 0; i < parent->transform().childCount(); ++i) {
      children.push_back(parent->transform().GetChild(i)->gameObject());
    }
  } else {
    children = scene.rootObjects();
  }
  // "#0" is the first child. A lone "#" is looked up as a name, but "#" with more text must be a
  // valid index and never falls back to a name.
  if (segment.size() > 1 && segment[0] == '#') {
    const auto index = ParseIndex(segment.substr(1));
    if (!index || *index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(*index)];
  }
  // Among siblings of the same name the first one wins; the others can be reached only by "#N".
  for (GameObject* c : children) {
    if (c->name == segment) return c;
  }
  return nullptr;
}

// Follows "/a/#1/b" from an object (or from the roots for null).
static std::variant<Target, std::string> FollowPath(const Scene& scene, GameObject* from,
                                                    std::string_view path, std::string_view whole) {
  GameObject* at = from;
  // For "Shelves/LiquidSlot2/#0" the segments are "Shelves", "LiquidSlot2" and "#0", each searched
  // among the children of the object found before it.
  while (!path.empty()) {
    if (path[0] == '/') path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    GameObject* next = Child(scene, at, segment);
    if (!next) return "no object " + Quoted(segment) + " in " + Quoted(whole);
    at = next;
    // The slash stays at the front for the next round to strip. A trailing slash therefore leaves
    // one more, empty segment to look up instead of being ignored.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash);
  }
  // Reached with null only when the path was empty and there was no starting object.
  if (!at) return "empty target";
  return Target{at, {}};
}

// A token of the member chain: a name, then optional [i] indexes.
static std::size_t NameEnd(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] != '.' && s[i] != '/' && s[i] != '[') ++i;
  return i;
}

// Walks from a field already found through the rest of the text. Each round takes any indexes,
// then stops at the end, leaves through a slash, or steps through a dot into the next member. With
// "[2]/#0" after a list field, it picks element 2, then asks FollowPath for the first child of the
// object that element refers to.
static std::variant<Target, std::string> FollowMembers(const Scene& scene, FieldRef field,
                                                       std::string_view rest,
                                                       std::string_view whole) {
  for (;;) {
    // Indexes into lists.
    while (!rest.empty() && rest[0] == '[') {
      const std::size_t close = rest.find(']');
      if (close == std::string_view::npos) return "missing ] in " + Quoted(whole);
      const auto index = ParseIndex(rest.substr(1, close - 1));
      if (!index) return "bad index in " + Quoted(whole);
      if (field.ops->kind != FieldKind::List)
        return Quoted(field.name ? field.name : "element") + " is not a list";
      FieldRef element = field.ops->element(field.member, static_cast<std::size_t>(*index));
      if (!element)
        return "index " + std::to_string(*index) + " is out of range in " + Quoted(whole);
      // The element takes the list's name so that later messages can still say which member they
      // mean.
      element.name = field.name;
      field = element;
      rest.remove_prefix(close + 1);
    }
    if (rest.empty()) break;
    if (rest[0] == '/') {
      GameObject* object = field.ops->object(field.member);
      if (!object) return Quoted(whole) + " passes through a null reference";
      return FollowPath(scene, object, rest, whole);
    }
    if (rest[0] != '.') return "cannot read " + Quoted(whole);
    rest.remove_prefix(1);
    const std::size_t end = NameEnd(rest);
    const std::string_view name = rest.substr(0, end);
    std::vector<FieldRef> fields;
    // Only component references and records can be stepped into with a dot: the first lists the
    // fields of the component it points to, the second those of the value itself.
    if (field.ops->kind == FieldKind::ComponentRef) {
      Component* c = field.ops->component(field.member);
      if (!c) return Quoted(whole) + " passes through a null reference";
      fields = ListFields(*c);
    } else if (field.ops->kind == FieldKind::Record) {
      FieldCollector collect(fields);
      field.ops->reflect(field.member, collect);
    } else {
      return Quoted(field.name ? field.name : "") + " has no members";
    }
    FieldRef next = FindField(fields, name);
    if (!next) return "no member " + Quoted(name) + " in " + Quoted(whole);
    field = next;
    rest.remove_prefix(end);
  }
  // A chain ending in a reference gives the object behind it. A null reference is not an error
  // here: it is returned as a plain field, so the caller can still inspect it.
  if (field.ops->kind == FieldKind::Object || field.ops->kind == FieldKind::ComponentRef) {
    GameObject* object = field.ops->object(field.member);
    if (object) return Target{object, {}};
  }
  return Target{nullptr, field};
}

std::variant<Target, std::string> ResolveTarget(const Scene& scene, std::string_view text) {
  if (text.empty()) return "empty target";
  const std::size_t slash = text.find('/');
  const std::string_view head = text.substr(0, slash);
  // Type form: the head holds a '.' or ends in #N, and names a component type of the scene.
  const std::size_t dot = head.find('.');
  const std::string_view typePart = head.substr(0, dot);
  std::string_view typeName = typePart;
  int index = 0;
  // A dot counts only before the first slash, so "A/B.c" is read as a path.
  bool typeForm = dot != std::string_view::npos;
  // "CardInfo#2.button" gives the type "CardInfo" and index 2. If no number follows the '#', the
  // whole part is kept as the type name.
  if (const std::size_t hash = typePart.find('#'); hash != std::string_view::npos) {
    const auto n = ParseIndex(typePart.substr(hash + 1));
    if (n) {
      typeName = typePart.substr(0, hash);
      index = *n;
      typeForm = true;
    }
  }
  if (typeForm) {
    Component* component = scene.FindComponentByTypeName(typeName, index);
    if (component) {
      // What remains is empty, or starts with the dot or slash that ended the type part.
      std::string_view rest = text.substr(typePart.size());
      if (rest.empty()) return Target{component->gameObject(), {}};
      if (rest[0] != '.') return FollowPath(scene, component->gameObject(), rest, text);
      rest.remove_prefix(1);
      const std::size_t end = NameEnd(rest);
      const std::string_view member = rest.substr(0, end);
      FieldRef field = FindField(ListFields(*component), member);
      if (!field) return "no member " + Quoted(member) + " in " + component->TypeName();
      return FollowMembers(scene, field, rest.substr(end), text);
    }
    // Not a component type: it may still be an object whose name holds a dot.
    auto asPath = FollowPath(scene, nullptr, text, text);
    // Only a successful path is returned; if that fails too, the message speaks of the component,
    // not of the path.
    if (std::holds_alternative<Target>(asPath)) return asPath;
    return "no active component " + std::string(typeName) +
           (index ? std::string("#").append(std::to_string(index)) : "") + " in the scene";
  }
  return FollowPath(scene, nullptr, text, text);
}
