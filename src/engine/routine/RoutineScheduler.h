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

  // Runs the routine up to its first wait, then keeps it until it is due. A wait never ends in
  // the frame it began in: NextFrame and WaitForSeconds(0) resume in the next one.
  void Start(Component* owner, Routine routine, double now, long long frame);
  void StopAll(Component* owner);
  void StopEverything();
  // Resumes every routine whose wait has passed.
  void Tick(double now, long long frame);
  std::size_t count() const;

 private:
  struct Entry {
    Ref<Component> owner;  // a routine never outlives its owner
    Routine::Handle handle;
    double wakeAt;
    long long waitFrame;  // the frame in which the wait began
    bool running;
    bool stopRequested;
  };
  // Resumes the entry at index; returns false when it is finished.
  bool Resume(std::size_t index, double now, long long frame);
  void Finish(Entry& entry);
  static std::string OwnerName(const Entry& entry);
  void Compact();

  Log& log_;
  std::vector<Entry> entries_;
  bool dirty_ = false;
};
