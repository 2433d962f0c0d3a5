#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the scene's scheduler on
// scene time. A routine runs at once up to its first co_await; it ends when its body returns,
// or when its owner's object is destroyed or deactivated, or when the scene is left.
//
// A routine may be written anywhere: a member function, a lambda, or a free function, inline in a
// header too. The sanitizer build leaves out -fsanitize=function for that (Clang 14 cannot lay out
// its check for a coroutine defined inline outside a class); see the top CMakeLists.txt.
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/routine/CoroutineTypes.h"

class Routine {
 public:
  struct promise_type {
    double waitSeconds = 0;
    bool realtime = false;        // waitSeconds are unscaled seconds
    std::function<bool()> until;  // WaitUntil's condition, checked once a frame
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // The scheduler takes the coroutine over.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Names one started routine, to stop it; zero names none.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// Every wait ends in a later frame than the one it began in.

// co_await WaitForSeconds{s}: resume on the first frame at which s seconds of scene time passed.
struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { Wait(h.promise(), seconds, false); }
  void await_resume() const noexcept {}
  static void Wait(Routine::promise_type& p, double s, bool realtime) {
    p.waitSeconds = s;
    p.realtime = realtime;
    p.until = nullptr;
  }
};

// co_await WaitForSecondsRealtime{s}: as WaitForSeconds, in unscaled time (it runs on while the
// game is frozen by a time scale of 0).
struct WaitForSecondsRealtime {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    WaitForSeconds::Wait(h.promise(), seconds, true);
  }
  void await_resume() const noexcept {}
};

// co_await NextFrame{}: resume in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    WaitForSeconds::Wait(h.promise(), 0, false);
  }
  void await_resume() const noexcept {}
};

// co_await WaitUntil{condition}: resume in the first later frame in which condition() is true.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    WaitForSeconds::Wait(h.promise(), 0, false);
    h.promise().until = condition;
  }
  void await_resume() const noexcept {}
};
