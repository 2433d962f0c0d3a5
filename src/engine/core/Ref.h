#pragma once
// A reference from a component to an object or a component that reads as missing once its
// target is destroyed. Every GameObject and Component holds a LifeToken: a cell of a pool that
// is never freed, whose generation moves on when its holder dies. A Ref keeps the target's
// address, the cell and the generation it saw; reading it is one load of the cell and a compare,
// and never touches the target's memory unless the target still lives. Cells count from 0 and
// move on at each death; a cell reused 2^32 times could match an old Ref again, which no run of
// the game comes near.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

class GameObject;
class Component;

class LifeToken {
 public:
  LifeToken();
  ~LifeToken();
  LifeToken(const LifeToken&) = delete;
  LifeToken& operator=(const LifeToken&) = delete;

  const std::uint32_t* cell() const { return cell_; }
  std::uint32_t generation() const { return generation_; }

 private:
  std::uint32_t* cell_;
  std::uint32_t generation_;
};

const LifeToken& LifeTokenOf(const GameObject& object);
const LifeToken& LifeTokenOf(const Component& component);

// Thrown when game code reaches through a reference whose target is gone (or was never set). The
// engine catches it where it calls into a component and logs it with the component and its object.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowMissingReference(const std::type_info& type, bool wasSet);

// The cell of every unset Ref: no Ref's generation (0) ever matches it, so reading an unset Ref
// takes the same load and compare as any other.
inline constexpr std::uint32_t kUnsetLifeCell = 1;

template <class T>
class Ref {
 public:
  using Target = T;

  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Bind(target); }
  // Widening keeps the state: a missing reference stays missing, an unset one unset. The address
  // of a target that is gone is not converted, only dropped.
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : target_(other.get()), cell_(other.cell_), generation_(other.generation_) {}
  Ref& operator=(T* target) {
    Bind(target);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    Bind(nullptr);
    return *this;
  }

  // The target, or null when it is gone or was never set.
  T* get() const noexcept { return *cell_ == generation_ ? target_ : nullptr; }
  // Tests and comparisons read a missing reference as null; only reaching through it is an error.
  operator T*() const noexcept { return get(); }
  // Set once, and the target destroyed since.
  bool missing() const noexcept { return cell_ != &kUnsetLifeCell && *cell_ != generation_; }

  // Reaching through a missing reference is an error, never a read of freed memory.
  T* operator->() const { return Required(); }
  T& operator*() const { return *Required(); }
  T* Required() const {
    if (T* t = get()) return t;
    ThrowMissingReference(typeid(T), cell_ != &kUnsetLifeCell);
  }

 private:
  void Bind(T* target) {
    target_ = target;
    if (target) {
      const LifeToken& token = LifeTokenOf(*target);
      cell_ = token.cell();
      generation_ = token.generation();
    } else {
      cell_ = &kUnsetLifeCell;
      generation_ = 0;
    }
  }

  template <class U>
  friend class Ref;

  T* target_ = nullptr;
  const std::uint32_t* cell_ = &kUnsetLifeCell;
  std::uint32_t generation_ = 0;
};

[[noreturn]] void ThrowMissing(std::string_view what, bool destroyed);

// The one way game code says it cannot go on without an object or a component: a missing one
// (never set, not found, or destroyed) is a MissingReferenceError naming what, which the engine
// logs with the component and its object. Check everything an action needs before it changes
// anything.
template <class T>
T& Required(T* target, std::string_view what) {
  if (!target) ThrowMissing(what, false);
  return *target;
}
template <class T>
T& Required(const Ref<T>& ref, std::string_view what) {
  if (T* t = ref.get()) return *t;
  ThrowMissing(what, ref.missing());
}

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
