/*
 * Runs coroutines across frames: Start runs a routine at once up to its first wait, and Tick
 * resumes it when that wait is over. Entries sit in one vector in id order; ids only grow, so
 * appending keeps it sorted for Find. Routine code can call back into the scheduler, so an entry
 * is marked running meanwhile and a stop only leaves a request on it. Finish destroys the
 * coroutine and leaves a dead entry with a null handle, which Compact erases later.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

// Scene time is summed from frame lengths; a wait that is due up to this much later still counts.
static constexpr double kTimeSlack = 1e-6;

RoutineScheduler::~RoutineScheduler() {
  StopEverything();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine,
                                      const RoutineClock& clock) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  const std::uint64_t id = ++lastId_;
  entries_.push_back({owner, h, id, clock.time, clock.frame, false, false, false});
  // Listed before the first run: the routine may end in it, and Finish must find the id here to
  // remove it.
  if (owner) owner->routineIds_.push_back(id);
  Resume(entries_.size() - 1, clock);
  return {id};
}

std::string RoutineScheduler::OwnerName(const Entry& e) {
  const Component* owner = e.owner.get();
  if (!owner) return "a destroyed component";
  return owner->TypeName() +
         (owner->gameObject() ? " on \"" + owner->gameObject()->name + "\"" : "");
}

// Rethrowing recovers the exception's type for the message. Logging precedes Finish, which clears
// the owner that OwnerName reads.
void RoutineScheduler::Fail(Entry& e, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& ex) {
    log_.Error("routine of " + OwnerName(e) + " failed: " + ex.what());
  } catch (...) {
    log_.Error("routine of " + OwnerName(e) + " failed");
  }
  Finish(e);
}

bool RoutineScheduler::Resume(std::size_t index, const RoutineClock& clock) {
  entries_[index].running = true;
  Routine::Handle h = entries_[index].handle;
  h.resume();
  // Resuming may have started routines, so the entry is looked up again.
  Entry& e = entries_[index];
  e.running = false;
  if (h.promise().error) {
    Fail(e, h.promise().error);
    return false;
  }
  if (h.done() || e.stopRequested) {
    Finish(e);
    return false;
  }
  e.realtime = h.promise().realtime;
  // At time 10, a wait of 0.5 sets wakeAt to 10.5; Due then accepts 10.4999995, since the slack
  // covers the gap.
  e.wakeAt = (e.realtime ? clock.unscaledTime : clock.time) + h.promise().waitSeconds;
  e.waitFrame = clock.frame;
  return true;
}

bool RoutineScheduler::Due(std::size_t index, const RoutineClock& clock) {
  {
    const Entry& e = entries_[index];
    // A wait of zero seconds has already reached wakeAt, so only this check holds it until the
    // next frame.
    if (e.waitFrame == clock.frame) return false;
    if ((e.realtime ? clock.unscaledTime : clock.time) + kTimeSlack < e.wakeAt) return false;
    if (!e.handle.promise().until) return true;
  }
  // Marked running while the condition runs: a stop it asks for waits until it returns.
  entries_[index].running = true;
  const Routine::Handle h = entries_[index].handle;
  bool met = false;
  std::exception_ptr error;
  try {
    met = h.promise().until();
  } catch (...) {
    error = std::current_exception();
  }
  // The condition may have started routines, so the entry is looked up again.
  Entry& e = entries_[index];
  e.running = false;
  if (error) {
    Fail(e, error);
    return false;
  }
  if (e.stopRequested) {
    Finish(e);
    return false;
  }
  // Cleared so that a later, purely timed wait is not held up by this condition. An unmet one
  // stays and is asked again on the next Tick.
  if (met) h.promise().until = nullptr;
  return met;
}

// Must not be called on a running entry, as destroying a coroutine that is not suspended is
// undefined behaviour.
void RoutineScheduler::Finish(Entry& entry) {
  if (Component* owner = entry.owner.get()) std::erase(owner->routineIds_, entry.id);
  if (entry.handle) entry.handle.destroy();
  entry.handle = {};
  entry.owner = nullptr;
  dirty_ = true;
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                             [](const Entry& e, std::uint64_t wanted) { return e.id < wanted; });
  return it != entries_.end() && it->id == id && it->handle ? &*it : nullptr;
}

void RoutineScheduler::Stop(Entry& e) {
  if (e.running) {
    e.stopRequested = true;  // destroyed when it next suspends
  } else {
    Finish(e);
  }
}

void RoutineScheduler::Stop(Component& owner, RoutineHandle handle) {
  Entry* e = Find(handle.id);
  if (!e) return;
  if (e->owner.get() != &owner) {
    log_.Error(owner.TypeName() + ".StopCoroutine on \"" +
               (owner.gameObject() ? owner.gameObject()->name : std::string()) +
               "\": the routine belongs to " + OwnerName(*e) + "; it goes on");
    return;
  }
  Stop(*e);
}

void RoutineScheduler::StopAll(Component* owner) {
  if (!owner) return;
  // Finishing a routine takes its id off the list; later ids are the ones already handled.
  std::vector<std::uint64_t>& ids = owner->routineIds_;
  // Going backwards, removal shifts only handled ids: with {4, 7, 9}, stopping 9 leaves 7 at index
  // 1. A running routine keeps its id until it finishes.
  for (std::size_t i = ids.size(); i-- > 0;) {
    if (i >= ids.size()) continue;
    if (Entry* e = Find(ids[i])) {
      Stop(*e);
    } else {
      ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void RoutineScheduler::StopEverything() {
  for (Entry& e : entries_) {
    if (e.handle && !e.running)
      Finish(e);
    else if (e.handle)
      e.stopRequested = true;
  }
  Compact();
}

void RoutineScheduler::Tick(const RoutineClock& clock) {
  // Routines started during this pass lie beyond n; Start has already run them to their first
  // wait.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (!e.handle || e.running) continue;
    if (!e.owner) {
      Finish(e);  // its owner went without stopping it
    } else if (Due(i, clock)) {
      Resume(i, clock);
    }
  }
  Compact();
}

void RoutineScheduler::Compact() {
  if (!dirty_) return;
  // Keeps the remaining entries in order, which the binary search in Find needs.
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
  dirty_ = false;
}

std::size_t RoutineScheduler::count() const {
  // Dead entries may still await Compact, so the vector's size would count too many.
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle; }));
}
