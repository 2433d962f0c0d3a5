// Reading authored JSON into reflected fields. The only place where reflection meets nlohmann.
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

using Json = nlohmann::ordered_json;

// The view's pointer is untyped, so this cast holds only for views that point at an ordered_json
// node, as the ones made below do. An empty view comes back as null, which the readers here test
// for first.
static const Json* Of(JsonView view) {
  return static_cast<const Json*>(view.value);
}

JsonType JsonTypeOf(JsonView view) {
  const Json* j = Of(view);
  if (!j || j->is_null()) return JsonType::Null;
  if (j->is_boolean()) return JsonType::Boolean;
  // Must come before is_number, which is also true of integers: 3 is an Integer, 3.0 a Number.
  if (j->is_number_integer()) return JsonType::Integer;
  if (j->is_number()) return JsonType::Number;
  if (j->is_string()) return JsonType::String;
  if (j->is_array()) return JsonType::Array;
  return JsonType::Object;
}

const char* JsonTypeName(JsonType type) {
  switch (type) {
    case JsonType::Null:
      return "null";
    case JsonType::Boolean:
      return "a boolean";
    case JsonType::Integer:
      return "a whole number";
    case JsonType::Number:
      return "a number";
    case JsonType::String:
      return "a text";
    case JsonType::Array:
      return "an array";
    case JsonType::Object:
      return "an object";
  }
  return "?";
}

bool JsonGetBool(JsonView view, bool& out) {
  const Json* j = Of(view);
  if (!j || !j->is_boolean()) return false;
  out = j->get<bool>();
  return true;
}

bool JsonGetInteger(JsonView view, long long& out) {
  const Json* j = Of(view);
  if (!j) return false;
  // Unsigned values also pass is_number_integer, so they are handled first: 9223372036854775808 is
  // one past the long long maximum and is refused here instead of wrapping to a negative number.
  if (j->is_number_unsigned()) {
    const auto u = j->get<unsigned long long>();
    if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return false;
    out = static_cast<long long>(u);
    return true;
  }
  if (!j->is_number_integer()) return false;
  out = j->get<long long>();
  return true;
}

bool JsonGetNumber(JsonView view, double& out) {
  const Json* j = Of(view);
  // Whole numbers are accepted too, so 3 reads as 3.0.
  if (!j || !j->is_number()) return false;
  out = j->get<double>();
  return true;
}

bool JsonGetString(JsonView view, std::string& out) {
  const Json* j = Of(view);
  if (!j || !j->is_string()) return false;
  out = j->get<std::string>();
  return true;
}

std::size_t JsonArraySize(JsonView view) {
  const Json* j = Of(view);
  return j && j->is_array() ? j->size() : 0;
}

JsonView JsonArrayAt(JsonView view, std::size_t index) {
  const Json* j = Of(view);
  // The library's const operator[] does not check the range, so the index is tested here. The
  // returned view borrows the node and is good only while the document lives unchanged.
  if (!j || !j->is_array() || index >= j->size()) return {};
  return {&(*j)[index]};
}

JsonView JsonMember(JsonView view, std::string_view name) {
  const Json* j = Of(view);
  if (!j || !j->is_object()) return {};
  auto it = j->find(name);
  // An absent member gives an empty view, which JsonTypeOf reports as Null, just like an explicit
  // null.
  return it == j->end() ? JsonView{} : JsonView{&*it};
}

std::vector<std::string> JsonMemberNames(JsonView view) {
  std::vector<std::string> names;
  const Json* j = Of(view);
  if (j && j->is_object()) {
    // ordered_json keeps insertion order, so the names come out as authored.
    for (auto it = j->begin(); it != j->end(); ++it) names.push_back(it.key());
  }
  return names;
}

Component* FindComponentOn(GameObject* object, bool (*test)(Component*)) {
  if (!object) return nullptr;
  for (const auto& c : object->components()) {
    if (test(c.get())) return c.get();
  }
  return nullptr;
}

// The JSON's names drive the loop, not the field list: a field the JSON leaves out keeps its
// value, and a name without a field is an error. Reading stops at the first failure, and fields
// read before it keep their new values.
bool ReadFieldsFromJson(const std::vector<FieldRef>& fields, JsonView json,
                        const FieldReadContext& context, std::string& error) {
  if (JsonTypeOf(json) != JsonType::Object) {
    error = std::string("expected an object, found ") + JsonTypeName(JsonTypeOf(json));
    return false;
  }
  for (const std::string& name : JsonMemberNames(json)) {
    const FieldRef field = FindField(fields, name);
    if (!field) {
      error = "no field \"" + name + "\"";
      return false;
    }
    if (!field.ops->readJson(field.member, JsonMember(json, name), context, error)) {
      // The name goes in front of the reason, so nested calls build a path from the outside in,
      // such as "outer: inner: reason".
      error = name + ": " + error;
      return false;
    }
  }
  return true;
}
