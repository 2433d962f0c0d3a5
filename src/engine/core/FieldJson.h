/*
 * Turns a reflected field into JSON text and back, choosing one branch at compile time from the
 * field's type. Write appends to the caller's string; Read fills the member in place and returns
 * false with a reason in error. Lists, text maps and reflected structs call back into the same
 * code for their parts until a plain value or a reference is reached. A failed read is not rolled
 * back: what was stored before the failure stays, so the caller has to treat the target as half
 * read.
 */
#pragma once
// The JSON side of reflected fields: the text of a field's value (the driver's print, references as
// the referenced object's name or null) and reading a field from authored content. Included by
// Reflection.h, whose tables of field operations point here.
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Reflection.h"

// A JSON value being read (an nlohmann value inside ReflectionJson.cpp, so that this header
// stays light). A null pointer stands for a missing value.
struct JsonView {
  const void* value = nullptr;
  explicit operator bool() const { return value != nullptr; }
};

// Resolves references in authored content: a path of object names from the root of the tree
// being read ("" for the root itself, "Head/Eyes" below it).
class FieldReadContext {
 public:
  virtual ~FieldReadContext() = default;
  // Read takes a null result as a path that leads nowhere and fails with that path in the message.
  virtual GameObject* ObjectAt(std::string_view path) const = 0;
};

// ---- JSON text of plain values (Reflection.cpp) ----
void WriteJsonString(std::string_view text, std::string& out);
void WriteJsonNumber(double value, std::string& out);
void WriteJsonNumber(float value, std::string& out);
void WriteJsonInteger(long long value, std::string& out);
void WriteJsonObjectName(const GameObject* object, std::string& out);

// ---- reading authored JSON (ReflectionJson.cpp) ----
enum class JsonType { Null, Boolean, Integer, Number, String, Array, Object };
// Read asks for the type first, both to choose how to read and to name what it found in a mismatch
// message.
JsonType JsonTypeOf(JsonView json);
const char* JsonTypeName(JsonType type);
// The scalar getters report through their result whether the value had the wanted type; Read turns
// a false into its mismatch message.
bool JsonGetBool(JsonView json, bool& out);
bool JsonGetInteger(JsonView json, long long& out);  // whole numbers only
bool JsonGetNumber(JsonView json, double& out);
bool JsonGetString(JsonView json, std::string& out);
std::size_t JsonArraySize(JsonView json);
JsonView JsonArrayAt(JsonView json, std::size_t index);
JsonView JsonMember(JsonView json, std::string_view name);
std::vector<std::string> JsonMemberNames(JsonView json);
// The component on object that passes test, or null.
Component* FindComponentOn(GameObject* object, bool (*test)(Component*));
// Reads every field present in the JSON object; absent members keep their values.
bool ReadFieldsFromJson(const std::vector<FieldRef>& fields, JsonView json,
                        const FieldReadContext& context, std::string& error);

// Members arrive as void pointers because the tables of field operations hold fields without their
// type. The pointer must really point at a T, since both methods cast it back unchecked.
template <class T>
struct FieldJson {
  // Appends to out and never clears it, which lets containers write their brackets, commas and
  // parts into one string.
  static void Write(const void* member, std::string& out) {
    const T& v = *static_cast<const T*>(member);
    if constexpr (ObjectRefField<T> || ComponentRefField<T>) {
      WriteJsonObjectName(FieldTraits<T>::Object(member), out);
    } else if constexpr (IsList<T>::value) {
      using E = typename IsList<T>::Element;
      out += '[';
      for (std::size_t i = 0; i < v.size(); ++i) {
        // The comma goes before every element but the first, so an empty list gives [] and no
        // comma trails.
        if (i) out += ',';
        FieldJson<E>::Write(&v[i], out);
      }
      out += ']';
    } else if constexpr (IsTextMap<T>::value) {
      using E = typename IsTextMap<T>::Element;
      out += '{';
      bool first = true;
      for (const auto& [key, value] : v) {
        if (!first) out += ',';
        first = false;
        WriteJsonString(key, out);
        out += ':';
        FieldJson<E>::Write(&value, out);
      }
      out += '}';
    } else if constexpr (Reflectable<T>) {
      out += '{';
      bool first = true;
      // ListFields wants a mutable object, hence the const_cast; the fields are only handed to
      // writeJson here.
      for (const FieldRef& f : ListFields(const_cast<T&>(v))) {
        if (!first) out += ',';
        first = false;
        WriteJsonString(f.name, out);
        out += ':';
        // The field's static type is lost in a FieldRef, so its own table of operations leads back
        // to the right FieldJson.
        f.ops->writeJson(f.member, out);
      }
      out += '}';
    } else if constexpr (std::is_same_v<T, bool>) {
      // bool also counts as an integral type, so its branch must stand before the integer one, or
      // true would be written as a number.
      out += v ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
      // Enums are written as their number, not their name, and Read expects the number back.
      WriteJsonInteger(static_cast<long long>(v), out);
    } else if constexpr (std::is_integral_v<T>) {
      WriteJsonInteger(static_cast<long long>(v), out);
    } else if constexpr (std::is_floating_point_v<T>) {
      WriteJsonNumber(v, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
      WriteJsonString(v, out);
    } else if constexpr (std::is_same_v<T, Vector2>) {
      WriteFloats(out, {v.x, v.y});
    } else if constexpr (std::is_same_v<T, Vector3>) {
      WriteFloats(out, {v.x, v.y, v.z});
    } else if constexpr (std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion>) {
      // The order is x, y, z, w for a quaternion too, although its constructor takes w first; Read
      // reorders to match.
      WriteFloats(out, {v.x, v.y, v.z, v.w});
    } else if constexpr (std::is_same_v<T, Color>) {
      WriteFloats(out, {v.r, v.g, v.b, v.a});
    } else if constexpr (std::is_pointer_v<T>) {
      // The condition depends on T, so it fails only when this branch is chosen for a type, not
      // whenever the header is compiled.
      static_assert(sizeof(T) == 0, "hold a reference to an object or a component as Ref<T>");
    } else {
      static_assert(sizeof(T) == 0, "this field type cannot be reflected");
    }
  }

  static bool Read(void* member, JsonView json, const FieldReadContext& context,
                   std::string& error) {
    T& v = *static_cast<T*>(member);
    const JsonType type = JsonTypeOf(json);
    // Always returns false, so a branch can set the message and fail in one expression; behind ||
    // it runs only when the getter has failed.
    auto mismatch = [&](const char* wanted) {
      error = std::string("expected ") + wanted + ", found " + JsonTypeName(type);
      return false;
    };
    if constexpr (ObjectRefField<T> || ComponentRefField<T>) {
      if (type == JsonType::Null) {
        // An explicit null clears the reference, unlike an absent member of an object, which
        // leaves it as it was.
        v = nullptr;
        return true;
      }
      std::string path;
      if (!JsonGetString(json, path)) return mismatch("a path text or null");
      GameObject* object = context.ObjectAt(path);
      if (!object) {
        error = "no object at \"" + path + "\"";
        return false;
      }
      if constexpr (ObjectRefField<T>) {
        v = object;
      } else {
        using C = typename T::Target;
        // The test is a plain function pointer, so the lambda captures nothing. Its dynamic_cast
        // has already proved the class, which makes the static_cast valid; when nothing passes,
        // the reference is left null and the read fails below.
        v = static_cast<C*>(
            FindComponentOn(object, [](Component* c) { return dynamic_cast<C*>(c) != nullptr; }));
        if (!v) {
          error = "no such component at \"" + path + "\"";
          return false;
        }
      }
      return true;
    } else if constexpr (IsList<T>::value) {
      using E = typename IsList<T>::Element;
      if (type != JsonType::Array) return mismatch("an array");
      const std::size_t n = JsonArraySize(json);
      if constexpr (requires { v.resize(n); }) {
        // Growing or shrinking keeps the elements that remain, so a struct already in the list
        // keeps the fields its JSON leaves out. A container without resize has a fixed length and
        // must be matched exactly.
        v.resize(n);
      } else if (n != v.size()) {
        error = "expected " + std::to_string(v.size()) + " elements";
        return false;
      }
      for (std::size_t i = 0; i < n; ++i) {
        if (!FieldJson<E>::Read(&v[i], JsonArrayAt(json, i), context, error)) {
          // Each level puts its place in front on the way out: a failure in element 2 of element 1
          // reads "[1]: [2]: " and then the reason.
          error = std::string("[").append(std::to_string(i)).append("]: ").append(error);
          return false;
        }
      }
      return true;
    } else if constexpr (IsTextMap<T>::value) {
      using E = typename IsTextMap<T>::Element;
      if (type != JsonType::Object) return mismatch("an object");
      // The map is replaced rather than merged: keys missing from the JSON are gone afterwards.
      v.clear();
      for (const std::string& key : JsonMemberNames(json)) {
        // v[key] creates the entry with a default value first, so a struct inside a map starts
        // from its defaults.
        if (!FieldJson<E>::Read(&v[key], JsonMember(json, key), context, error)) {
          error = key + ": " + error;
          return false;
        }
      }
      return true;
    } else if constexpr (Reflectable<T>) {
      if (type != JsonType::Object) return mismatch("an object");
      return ReadFieldsFromJson(ListFields(v), json, context, error);
    } else if constexpr (std::is_same_v<T, bool>) {
      return JsonGetBool(json, v) || mismatch("true or false");
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
      using I =
          std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>;
      using Int = typename I::type;
      // Read at full width and checked before narrowing. For an 8-bit unsigned field 300 fails
      // against the maximum 255 and -1 against the minimum 0. For an enum the limits are those of
      // its underlying type, so a number within them passes even if no enumerator has it.
      long long n = 0;
      if (!JsonGetInteger(json, n)) return mismatch("a whole number");
      // Only a positive n is compared as unsigned: a negative one would turn into a huge number.
      if (n < static_cast<long long>(std::numeric_limits<Int>::min()) ||
          (n > 0 && static_cast<unsigned long long>(n) >
                        static_cast<unsigned long long>(std::numeric_limits<Int>::max()))) {
        error = std::to_string(n) + " is out of range";
        return false;
      }
      v = static_cast<T>(n);
      return true;
    } else if constexpr (std::is_floating_point_v<T>) {
      double d = 0;
      if (!JsonGetNumber(json, d)) return mismatch("a number");
      v = static_cast<T>(d);
      return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
      return JsonGetString(json, v) || mismatch("a text");
    } else {
      // The 4 stands for Vector4, Quaternion and Color, but also for any type not handled above;
      // such a type is stopped by the static_assert at the end of the chain.
      constexpr std::size_t n = std::is_same_v<T, Vector2> ? 2 : std::is_same_v<T, Vector3> ? 3 : 4;
      if (type != JsonType::Array || JsonArraySize(json) != n) {
        error = "expected an array of " + std::to_string(n) + " numbers";
        return false;
      }
      // The numbers are gathered here first, so a bad one leaves the field as it was.
      float parts[4] = {0, 0, 0, 0};
      for (std::size_t i = 0; i < n; ++i) {
        double d = 0;
        if (!JsonGetNumber(JsonArrayAt(json, i), d)) return mismatch("numbers");
        parts[i] = static_cast<float>(d);
      }
      // The array holds a quaternion as x, y, z, w while the constructor takes w first: [0, 0, 0,
      // 1] becomes Quaternion(1, 0, 0, 0), no rotation.
      if constexpr (std::is_same_v<T, Vector2>)
        v = Vector2(parts[0], parts[1]);
      else if constexpr (std::is_same_v<T, Vector3>)
        v = Vector3(parts[0], parts[1], parts[2]);
      else if constexpr (std::is_same_v<T, Vector4>)
        v = Vector4(parts[0], parts[1], parts[2], parts[3]);
      else if constexpr (std::is_same_v<T, Quaternion>)
        v = Quaternion(parts[3], parts[0], parts[1], parts[2]);
      else if constexpr (std::is_same_v<T, Color>)
        v = Color{parts[0], parts[1], parts[2], parts[3]};
      else
        static_assert(sizeof(T) == 0, "this field type cannot be read");
      return true;
    }
  }

 private:
  static void WriteFloats(std::string& out, std::initializer_list<float> values) {
    out += '[';
    bool first = true;
    for (float f : values) {
      if (!first) out += ',';
      first = false;
      WriteJsonNumber(f, out);
    }
    out += ']';
  }
};
