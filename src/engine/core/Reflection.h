#pragma once
// Every component lists its fields once, in Reflect(FieldVisitor&). That one list serves the
// deep copy of Instantiate (with references into the copied tree remapped) and the script
// driver's reading of members by name.
#include <array>
#include <limits>
#include <cstddef>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

class GameObject;
class Component;
class FieldVisitor;

// Maps objects of a copied tree to their copies; anything else maps to itself.
class ObjectRemap {
 public:
  virtual ~ObjectRemap() = default;
  virtual GameObject* Map(GameObject* original) const = 0;
  virtual Component* Map(Component* original) const = 0;
};

enum class FieldKind { Value, Object, ComponentRef, List, Record, Map };

struct FieldOps;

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
  virtual GameObject* ObjectAt(std::string_view path) const = 0;
};

struct FieldRef {
  const char* name = nullptr;
  void* member = nullptr;
  const FieldOps* ops = nullptr;
  explicit operator bool() const { return member != nullptr; }
};

struct FieldOps {
  FieldKind kind;
  void (*copy)(void* dst, const void* src, const ObjectRemap& remap);
  // JSON text of the value; references print as the referenced object's name (or null).
  void (*writeJson)(const void* member, std::string& out);
  // Object and ComponentRef: the referenced object, or null.
  GameObject* (*object)(const void* member);
  // ComponentRef: the referenced component, or null.
  Component* (*component)(const void* member);
  // List: the number of elements and one of them.
  std::size_t (*size)(const void* member);
  FieldRef (*element)(void* member, std::size_t index);
  // Record: its fields.
  void (*reflect)(void* member, FieldVisitor& visitor);
  // Sets the member from authored JSON; false with a reason when the value does not fit.
  bool (*readJson)(void* member, JsonView json, const FieldReadContext& context, std::string& error);
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  template <class T>
  void operator()(const char* name, T& member);
  virtual void Visit(const char* name, void* member, const FieldOps& ops) = 0;
};

// The fields of anything reflectable, in declaration order.
template <class T>
std::vector<FieldRef> ListFields(T& reflectable);

// Copies every field of src into dst (same type), remapping references.
void CopyFields(const std::vector<FieldRef>& dst, const std::vector<FieldRef>& src,
                const ObjectRemap& remap);

// Finds a field by name, or an empty FieldRef.
FieldRef FindField(const std::vector<FieldRef>& fields, std::string_view name);


// ---- JSON text of plain values (Reflection.cpp) ----
void WriteJsonString(std::string_view text, std::string& out);
void WriteJsonNumber(double value, std::string& out);
void WriteJsonNumber(float value, std::string& out);
void WriteJsonInteger(long long value, std::string& out);
void WriteJsonObjectName(const GameObject* object, std::string& out);

// ---- reading authored JSON (ReflectionJson.cpp) ----
enum class JsonType { Null, Boolean, Integer, Number, String, Array, Object };
JsonType JsonTypeOf(JsonView json);
const char* JsonTypeName(JsonType type);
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

template <class T>
concept Reflectable = requires(T& t, FieldVisitor& v) { t.Reflect(v); };

// Fields that refer to objects and components hold them as Ref<T>, never as raw pointers.
template <class T>
concept ObjectRefField = std::is_same_v<T, Ref<GameObject>>;
template <class T>
concept ComponentRefField = IsRef<T>::value && !ObjectRefField<T>;

template <class T>
struct IsList : std::false_type {};
template <class E, class A>
struct IsList<std::vector<E, A>> : std::true_type {
  using Element = E;
};
template <class E, std::size_t N>
struct IsList<std::array<E, N>> : std::true_type {
  using Element = E;
};

template <class T>
struct IsTextMap : std::false_type {};
template <class E, class C, class A>
struct IsTextMap<std::map<std::string, E, C, A>> : std::true_type {
  using Element = E;
};

template <class T>
const FieldOps& FieldOpsFor();

template <class T>
struct FieldTraits {
  static constexpr FieldKind Kind() {
    if constexpr (ObjectRefField<T>) return FieldKind::Object;
    else if constexpr (ComponentRefField<T>) return FieldKind::ComponentRef;
    else if constexpr (IsList<T>::value) return FieldKind::List;
    else if constexpr (IsTextMap<T>::value) return FieldKind::Map;
    else if constexpr (Reflectable<T>) return FieldKind::Record;
    else return FieldKind::Value;
  }

  static void Copy(void* dst, const void* src, const ObjectRemap& remap) {
    T& d = *static_cast<T*>(dst);
    const T& s = *static_cast<const T*>(src);
    if constexpr (ObjectRefField<T> || ComponentRefField<T>) {
      using C = typename T::Target;
      // A reference already missing stays missing in the copy.
      if (s.missing()) d = s;
      else if (C* target = s.get()) d = static_cast<C*>(remap.Map(target));
      else d = nullptr;
    } else if constexpr (IsList<T>::value) {
      using E = typename IsList<T>::Element;
      if constexpr (requires { d.resize(s.size()); }) d.resize(s.size());
      for (std::size_t i = 0; i < s.size(); ++i) FieldTraits<E>::Copy(&d[i], &s[i], remap);
    } else if constexpr (IsTextMap<T>::value) {
      using E = typename IsTextMap<T>::Element;
      d.clear();
      for (const auto& [key, value] : s) FieldTraits<E>::Copy(&d[key], &value, remap);
    } else if constexpr (Reflectable<T>) {
      CopyFields(ListFields(d), ListFields(const_cast<T&>(s)), remap);
    } else {
      d = s;
    }
  }

  static void WriteJson(const void* member, std::string& out) {
    const T& v = *static_cast<const T*>(member);
    if constexpr (ObjectRefField<T> || ComponentRefField<T>) {
      WriteJsonObjectName(Object(member), out);
    } else if constexpr (IsList<T>::value) {
      using E = typename IsList<T>::Element;
      out += '[';
      for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) out += ',';
        FieldTraits<E>::WriteJson(&v[i], out);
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
        FieldTraits<E>::WriteJson(&value, out);
      }
      out += '}';
    } else if constexpr (Reflectable<T>) {
      out += '{';
      bool first = true;
      for (const FieldRef& f : ListFields(const_cast<T&>(v))) {
        if (!first) out += ',';
        first = false;
        WriteJsonString(f.name, out);
        out += ':';
        f.ops->writeJson(f.member, out);
      }
      out += '}';
    } else if constexpr (std::is_same_v<T, bool>) {
      out += v ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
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
      WriteFloats(out, {v.x, v.y, v.z, v.w});
    } else if constexpr (std::is_same_v<T, Color>) {
      WriteFloats(out, {v.r, v.g, v.b, v.a});
    } else if constexpr (std::is_pointer_v<T>) {
      static_assert(sizeof(T) == 0, "hold a reference to an object or a component as Ref<T>");
    } else {
      static_assert(sizeof(T) == 0, "this field type cannot be reflected");
    }
  }

  static GameObject* Object(const void* member);

  static bool ReadJson(void* member, JsonView json, const FieldReadContext& context,
                       std::string& error) {
    T& v = *static_cast<T*>(member);
    const JsonType type = JsonTypeOf(json);
    auto mismatch = [&](const char* wanted) {
      error = std::string("expected ") + wanted + ", found " + JsonTypeName(type);
      return false;
    };
    if constexpr (ObjectRefField<T> || ComponentRefField<T>) {
      if (type == JsonType::Null) {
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
        v = static_cast<C*>(FindComponentOn(
            object, [](Component* c) { return dynamic_cast<C*>(c) != nullptr; }));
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
        v.resize(n);
      } else if (n != v.size()) {
        error = "expected " + std::to_string(v.size()) + " elements";
        return false;
      }
      for (std::size_t i = 0; i < n; ++i) {
        if (!FieldTraits<E>::ReadJson(&v[i], JsonArrayAt(json, i), context, error)) {
          error = std::string("[").append(std::to_string(i)).append("]: ").append(error);
          return false;
        }
      }
      return true;
    } else if constexpr (IsTextMap<T>::value) {
      using E = typename IsTextMap<T>::Element;
      if (type != JsonType::Object) return mismatch("an object");
      v.clear();
      for (const std::string& key : JsonMemberNames(json)) {
        if (!FieldTraits<E>::ReadJson(&v[key], JsonMember(json, key), context, error)) {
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
      using I = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>;
      using Int = typename I::type;
      long long n = 0;
      if (!JsonGetInteger(json, n)) return mismatch("a whole number");
      // Only a positive n is compared as unsigned: a negative one would turn into a huge number.
      if (n < static_cast<long long>(std::numeric_limits<Int>::min()) ||
          (n > 0 && static_cast<unsigned long long>(n) > static_cast<unsigned long long>(std::numeric_limits<Int>::max()))) {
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
      constexpr std::size_t n = std::is_same_v<T, Vector2> ? 2 : std::is_same_v<T, Vector3> ? 3 : 4;
      if (type != JsonType::Array || JsonArraySize(json) != n) {
        error = "expected an array of " + std::to_string(n) + " numbers";
        return false;
      }
      float parts[4] = {0, 0, 0, 0};
      for (std::size_t i = 0; i < n; ++i) {
        double d = 0;
        if (!JsonGetNumber(JsonArrayAt(json, i), d)) return mismatch("numbers");
        parts[i] = static_cast<float>(d);
      }
      if constexpr (std::is_same_v<T, Vector2>) v = Vector2(parts[0], parts[1]);
      else if constexpr (std::is_same_v<T, Vector3>) v = Vector3(parts[0], parts[1], parts[2]);
      else if constexpr (std::is_same_v<T, Vector4>) v = Vector4(parts[0], parts[1], parts[2], parts[3]);
      else if constexpr (std::is_same_v<T, Quaternion>) v = Quaternion(parts[3], parts[0], parts[1], parts[2]);
      else if constexpr (std::is_same_v<T, Color>) v = Color{parts[0], parts[1], parts[2], parts[3]};
      else static_assert(sizeof(T) == 0, "this field type cannot be read");
      return true;
    }
  }

  static Component* ComponentOf(const void* member) {
    if constexpr (ComponentRefField<T>) {
      return static_cast<const T*>(member)->get();
    } else {
      return nullptr;
    }
  }

  static std::size_t Size(const void* member) {
    if constexpr (IsList<T>::value) {
      return static_cast<const T*>(member)->size();
    } else {
      return 0;
    }
  }

  static FieldRef Element(void* member, std::size_t index) {
    if constexpr (IsList<T>::value) {
      using E = typename IsList<T>::Element;
      T& list = *static_cast<T*>(member);
      if (index >= list.size()) return {};
      return {nullptr, &list[index], &FieldOpsFor<E>()};
    } else {
      return {};
    }
  }

  static void ReflectRecord(void* member, FieldVisitor& visitor) {
    if constexpr (Reflectable<T> && !ComponentRefField<T>) static_cast<T*>(member)->Reflect(visitor);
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

GameObject* GameObjectOfComponent(const Component* component);

template <class T>
GameObject* FieldTraits<T>::Object(const void* member) {
  if constexpr (ObjectRefField<T>) {
    return static_cast<const T*>(member)->get();
  } else if constexpr (ComponentRefField<T>) {
    return GameObjectOfComponent(static_cast<const T*>(member)->get());
  } else {
    return nullptr;
  }
}

template <class T>
const FieldOps& FieldOpsFor() {
  using Traits = FieldTraits<T>;
  static const FieldOps ops{Traits::Kind(),    &Traits::Copy, &Traits::WriteJson,
                            &Traits::Object,   &Traits::ComponentOf, &Traits::Size,
                            &Traits::Element,  &Traits::ReflectRecord, &Traits::ReadJson};
  return ops;
}

template <class T>
void FieldVisitor::operator()(const char* name, T& member) {
  Visit(name, &member, FieldOpsFor<std::remove_cv_t<T>>());
}

class FieldCollector final : public FieldVisitor {
 public:
  explicit FieldCollector(std::vector<FieldRef>& out) : out_(out) {}
  void Visit(const char* name, void* member, const FieldOps& ops) override {
    out_.push_back({name, member, &ops});
  }

 private:
  std::vector<FieldRef>& out_;
};

template <class T>
std::vector<FieldRef> ListFields(T& reflectable) {
  std::vector<FieldRef> fields;
  FieldCollector collector(fields);
  reflectable.Reflect(collector);
  return fields;
}
