/*
 * Writes JSON scalars as text and works on lists of reflected fields, copying one list onto
 * another and finding a field by name. The writers append to the caller's string, so a larger
 * value can be built up piece by piece. Copying goes through each field's table of operations, so
 * nothing here needs to know a member's type.
 */
#include "engine/core/Reflection.h"

#include <cassert>
#include <charconv>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonNumbers.h"
#include "engine/json/JsonString.h"

void WriteJsonString(std::string_view text, std::string& out) {
  AppendJsonString(text, out);
}

template <class F>
static void WriteShortest(F value, std::string& out) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, FiniteForJson(value));
  assert(ec == std::errc());
  out.append(buf, end);
}

void WriteJsonNumber(double value, std::string& out) {
  WriteShortest(value, out);
}
// Kept apart from the double overload because widening first would print extra digits: 0.1f would
// come out as 0.10000000149011612.
void WriteJsonNumber(float value, std::string& out) {
  WriteShortest(value, out);
}

void WriteJsonInteger(long long value, std::string& out) {
  // The longest 64-bit value, -9223372036854775808, takes 20 characters.
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  assert(ec == std::errc());
  out.append(buf, end);
}

void WriteJsonObjectName(const GameObject* object, std::string& out) {
  if (object) {
    WriteJsonString(object->name, out);
  } else {
    out += "null";
  }
}

GameObject* GameObjectOfComponent(const Component* component) {
  return component ? component->gameObject() : nullptr;
}

void CopyFields(const std::vector<FieldRef>& dst, const std::vector<FieldRef>& src,
                const ObjectRemap& remap) {
  assert(dst.size() == src.size());
  for (std::size_t i = 0; i < dst.size() && i < src.size(); ++i) {
    // FieldOpsFor keeps one static table per type, so equal pointers mean that both members have
    // the same type, which the untyped copy relies on.
    assert(dst[i].ops == src[i].ops);
    dst[i].ops->copy(dst[i].member, src[i].member, remap);
  }
}

FieldRef FindField(const std::vector<FieldRef>& fields, std::string_view name) {
  for (const FieldRef& f : fields) {
    if (name == f.name) return f;
  }
  return {};
}
