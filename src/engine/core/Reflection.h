#pragma once
// Every component lists its fields once, in Reflect(FieldVisitor&). That one list serves the
// deep copy of Instantiate (with references into the copied tree remapped) and the script
// driver's reading of members by name. The JSON side of fields (their text, and reading them from
// authored content) is in FieldJson.h; each field's table of operations points at it.
#include <array>
#include <cstddef>
#include <limits>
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

struct JsonView;
class FieldReadContext;
template <class T>
struct FieldJson;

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
  bool (*readJson)(void* member, JsonView json, const FieldReadContext& context,
                   std::string& error);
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

template <class T>
concept Reflectable = requires(T& t, FieldVisitor& v) {
  t.Reflect(v);
};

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
    if constexpr (ObjectRefField<T>)
      return FieldKind::Object;
    else if constexpr (ComponentRefField<T>)
      return FieldKind::ComponentRef;
    else if constexpr (IsList<T>::value)
      return FieldKind::List;
    else if constexpr (IsTextMap<T>::value)
      return FieldKind::Map;
    else if constexpr (Reflectable<T>)
      return FieldKind::Record;
    else
      return FieldKind::Value;
  }

  static void Copy(void* dst, const void* src, const ObjectRemap& remap) {
    T& d = *static_cast<T*>(dst);
    const T& s = *static_cast<const T*>(src);
    if constexpr (ObjectRefField<T> || ComponentRefField<T>) {
      using C = typename T::Target;
      // A reference already missing stays missing in the copy.
      if (s.missing())
        d = s;
      else if (C* target = s.get())
        d = static_cast<C*>(remap.Map(target));
      else
        d = nullptr;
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

  static GameObject* Object(const void* member);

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
    if constexpr (Reflectable<T> && !ComponentRefField<T>)
      static_cast<T*>(member)->Reflect(visitor);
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
  using Json = FieldJson<T>;
  static const FieldOps ops{Traits::Kind(),   &Traits::Copy,          &Json::Write,
                            &Traits::Object,  &Traits::ComponentOf,   &Traits::Size,
                            &Traits::Element, &Traits::ReflectRecord, &Json::Read};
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

// Each field's table above points at its JSON side.
#include "engine/core/FieldJson.h"
