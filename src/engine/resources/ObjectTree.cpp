/*
 * Builds a tree of GameObjects from JSON. ReadObjectTree names and creates the root, then ReadInto
 * fills an object and calls itself for each child, so parents are complete before their children
 * are made. The where text grows along the way, giving errors a path such as
 * "children[0].children[2].localScale.x". The first error throws, and the root's unique_ptr
 * releases what was built.
 */
#include "engine/resources/ObjectTree.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"

using Json = nlohmann::ordered_json;

// An empty where stands for the root. Because this does not return, callers can use a value right
// after checking it.
[[noreturn]] static void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error((where.empty() ? std::string("the root") : where) + ": " + what);
}

// Leaves out the dot at the root: "tag" there, but "children[0].tag" below it.
static std::string Member(const std::string& where, const char* key) {
  return where.empty() ? std::string(key) : where + "." + key;
}

static float Number(const Json& value, const std::string& where) {
  if (!value.is_number()) Fail(where, std::string("expected a number, found ") + value.type_name());
  const double d = value.get<double>();
  // Written as a negated range so that NaN fails as well. The limit lies under the largest float,
  // about 3.4e38, so the cast below cannot overflow.
  if (!(d >= -3.0e38 && d <= 3.0e38)) Fail(where, "the number is out of range");
  return static_cast<float>(d);
}

static Vector3 ReadVector(const Json& value, const std::string& where) {
  if (value.is_array()) {
    if (value.size() != 3) Fail(where, "expected three numbers");
    return {Number(value[0], where + "[0]"), Number(value[1], where + "[1]"),
            Number(value[2], where + "[2]")};
  }
  if (value.is_object()) {
    // In the object form an axis left out is 0, for a scale too: {"x": 2} reads as (2, 0, 0).
    Vector3 v{0, 0, 0};
    if (auto it = value.find("x"); it != value.end()) v.x = Number(*it, where + ".x");
    if (auto it = value.find("y"); it != value.end()) v.y = Number(*it, where + ".y");
    if (auto it = value.find("z"); it != value.end()) v.z = Number(*it, where + ".z");
    return v;
  }
  Fail(where,
       std::string("expected [x, y, z] or {\"x\", \"y\", \"z\"}, found ") + value.type_name());
}

// Members left out keep the values the new object was created with, and members not looked up here
// are ignored, which lets the hook read its own from the same node.
static void ReadInto(GameObject& object, const Json& node, const std::string& where,
                     const ObjectTreeHook& hook) {
  if (!node.is_object()) Fail(where, std::string("expected an object, found ") + node.type_name());
  if (auto it = node.find("tag"); it != node.end()) {
    if (!it->is_string()) Fail(Member(where, "tag"), "expected a text");
    object.tag = it->get<std::string>();
  }
  if (auto it = node.find("layer"); it != node.end()) {
    // A number written as 2.0 is a floating-point value and is refused. An unsigned value too
    // large for int64 turns negative in the conversion, so it is refused as well.
    if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 31) {
      Fail(Member(where, "layer"), "expected a whole number from 0 to 31");
    }
    object.layer = it->get<int>();
  }
  if (auto it = node.find("active"); it != node.end()) {
    if (!it->is_boolean()) Fail(Member(where, "active"), "expected true or false");
    object.SetActive(it->get<bool>());
  }
  Transform& t = object.transform();
  if (auto it = node.find("localPosition"); it != node.end()) {
    t.SetLocalPosition(ReadVector(*it, Member(where, "localPosition")));
  }
  if (auto it = node.find("localEulerAngles"); it != node.end()) {
    t.SetLocalEulerAngles(ReadVector(*it, Member(where, "localEulerAngles")));
  }
  if (auto it = node.find("localScale"); it != node.end()) {
    t.SetLocalScale(ReadVector(*it, Member(where, "localScale")));
  }
  // The hook sees the object with its tag, layer, active state and transform set, but before its
  // children exist; whatever needs the whole tree has to wait until ReadObjectTree returns.
  if (hook) hook(object, node);
  if (auto it = node.find("children"); it != node.end()) {
    const std::string childrenWhere = Member(where, "children");
    if (!it->is_array()) Fail(childrenWhere, "expected a list");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const Json& child = (*it)[i];
      const std::string childWhere = childrenWhere + "[" + std::to_string(i) + "]";
      if (!child.is_object())
        Fail(childWhere, std::string("expected an object, found ") + child.type_name());
      std::string name = "GameObject";
      if (auto n = child.find("name"); n != child.end()) {
        if (!n->is_string()) Fail(Member(childWhere, "name"), "expected a text");
        name = n->get<std::string>();
      }
      // The name is settled first because CreateChild takes it; ReadInto does not read "name"
      // itself.
      ReadInto(*object.CreateChild(std::move(name)), child, childWhere, hook);
    }
  }
}

std::unique_ptr<GameObject> ReadObjectTree(const Json& node, std::string_view defaultName,
                                           const ObjectTreeHook& hook) {
  std::string name(defaultName);
  // A node that is not an object is let through here, and ReadInto then reports it as an error at
  // the root.
  if (node.is_object()) {
    if (auto n = node.find("name"); n != node.end()) {
      if (!n->is_string()) Fail("name", "expected a text");
      name = n->get<std::string>();
    }
  }
  auto root = std::make_unique<GameObject>(std::move(name), nullptr);
  ReadInto(*root, node, "", hook);
  return root;
}

// The returned reader owns its hook, but anything the hook captured by reference must outlive the
// reader.
TemplateReader ObjectTreeReader(ObjectTreeHook hook) {
  return [hook = std::move(hook)](std::string_view name, const Json& json) {
    return ReadObjectTree(json, name, hook);
  };
}
