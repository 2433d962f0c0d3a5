#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class Component;
class Log;

// The clocks a routine can wait on, and the frame, read once a frame.
struct RoutineClock {
  double time = 0;          // scene time
  double unscaledTime = 0;  // real time
  long long frame = 0;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Log& log) : log_(log) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait, then keeps it until it is due. A wait never ends in
  // the frame it began in: NextFrame and WaitForSeconds{0} resume in the next one.
  RoutineHandle Start(Component* owner, Routine routine, const RoutineClock& clock);
  // Stops one routine of owner. A handle of another component's routine is refused with an
  // error line; one of a routine that has ended is not an error.
  void Stop(Component& owner, RoutineHandle handle);
  // Routines are found by their owner: the cost is the owner's routines, not all of them.
  void StopAll(Component* owner);
  void StopEverything();
  // Resumes every routine whose wait has passed.
  void Tick(const RoutineClock& clock);
  std::size_t count() const;

 private:
  struct Entry {
    Ref<Component> owner;  // a routine never outlives its owner
    Routine::Handle handle;
    std::uint64_t id;
    double wakeAt;
    long long waitFrame;  // the frame in which the wait began
    bool realtime;        // wakeAt is in unscaled time
    bool running;
    bool stopRequested;
  };
  // Resumes the entry at index; returns false when it is finished.
  bool Resume(std::size_t index, const RoutineClock& clock);
  // Whether the entry at index is due. A WaitUntil condition may hide its owner or stop its own
  // routine: the routine then ends when the condition returns.
  bool Due(std::size_t index, const RoutineClock& clock);
  // The entry of a routine that has not ended, or null. Entries stay in the order of their ids.
  Entry* Find(std::uint64_t id);
  // Stops the entry now, or when it next suspends if it is running.
  void Stop(Entry& entry);
  void Finish(Entry& entry);
  void Fail(Entry& entry, std::exception_ptr error);
  static std::string OwnerName(const Entry& entry);
  void Compact();

  Log& log_;
  std::vector<Entry> entries_;
  std::uint64_t lastId_ = 0;
  bool dirty_ = false;
};
