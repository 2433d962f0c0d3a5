#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class Component;
class Log;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Log& log) : log_(log) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait, then keeps it until it is due.
  void Start(Component* owner, Routine routine, double now);
  void StopAll(Component* owner);
  void StopEverything();
  // Resumes every routine whose wait has passed.
  void Tick(double now);
  std::size_t count() const;

 private:
  struct Entry {
    Ref<Component> owner;  // a routine never outlives its owner
    Routine::Handle handle;
    double wakeAt;
    bool running;
    bool stopRequested;
  };
  // Resumes the entry at index; returns false when it is finished.
  bool Resume(std::size_t index, double now);
  void Finish(Entry& entry);
  static std::string OwnerName(const Entry& entry);
  void Compact();

  Log& log_;
  std::vector<Entry> entries_;
  bool dirty_ = false;
};
