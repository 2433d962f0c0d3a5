#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

// Scene time is summed from frame lengths; a wait that is due up to this much later still counts.
static constexpr double kTimeSlack = 1e-6;

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

void RoutineScheduler::Start(Component* owner, Routine routine, double now, long long frame) {
  Routine::Handle h = routine.Release();
  if (!h) return;
  entries_.push_back({owner, h, now, frame, false, false});
  Resume(entries_.size() - 1, now, frame);
}

std::string RoutineScheduler::OwnerName(const Entry& e) {
  const Component* owner = e.owner.get();
  if (!owner) return "a destroyed component";
  return owner->TypeName() + (owner->gameObject() ? " on \"" + owner->gameObject()->name + "\"" : "");
}

bool RoutineScheduler::Resume(std::size_t index, double now, long long frame) {
  entries_[index].running = true;
  Routine::Handle h = entries_[index].handle;
  h.resume();
  // Resuming may have started routines, so the entry is looked up again.
  Entry& e = entries_[index];
  e.running = false;
  if (h.promise().error) {
    try {
      std::rethrow_exception(h.promise().error);
    } catch (const std::exception& ex) {
      log_.Error("routine of " + OwnerName(e) + " failed: " + ex.what());
    } catch (...) {
      log_.Error("routine of " + OwnerName(e) + " failed");
    }
    Finish(e);
    return false;
  }
  if (h.done() || e.stopRequested) {
    Finish(e);
    return false;
  }
  e.wakeAt = now + h.promise().waitSeconds;
  e.waitFrame = frame;
  return true;
}

void RoutineScheduler::Finish(Entry& entry) {
  if (entry.handle) entry.handle.destroy();
  entry.handle = {};
  entry.owner = nullptr;
  dirty_ = true;
}

void RoutineScheduler::StopAll(Component* owner) {
  for (Entry& e : entries_) {
    if (e.owner.get() != owner || !e.handle) continue;
    if (e.running) {
      e.stopRequested = true;  // destroyed when it next suspends
    } else {
      Finish(e);
    }
  }
}

void RoutineScheduler::StopEverything() {
  for (Entry& e : entries_) {
    if (e.handle && !e.running) Finish(e);
    else if (e.handle) e.stopRequested = true;
  }
  Compact();
}

void RoutineScheduler::Tick(double now, long long frame) {
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (!e.handle || e.running) continue;
    if (!e.owner) {
      Finish(e);  // its owner went without stopping it
    } else if (e.waitFrame != frame && e.wakeAt <= now + kTimeSlack) {
      Resume(i, now, frame);
    }
  }
  Compact();
}

void RoutineScheduler::Compact() {
  if (!dirty_) return;
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
  dirty_ = false;
}

std::size_t RoutineScheduler::count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle; }));
}
