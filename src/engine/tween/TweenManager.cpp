#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/tween/TransformTweens.h"

// Frame lengths are summed in floating point; a tween due this much later still ends now.
static constexpr double kEndSlack = 1e-9;
// Callbacks may start tweens that end within the same update, whose callbacks start more: past
// this many rounds (a chain of zero-length tweens) the rest wait for the next frame.
static constexpr int kMaxRoundsPerUpdate = 64;

TweenManager::TweenManager(Scene& scene) : scene_(scene) {}

// The slots free every tween; targets are not touched, they may be gone already.
TweenManager::~TweenManager() = default;

double TweenManager::SceneTime() const {
  return inCallback_ ? callbackTime_ : scene_.engine().time().time;
}

// ---- making ----

Tween& TweenManager::Adopt(std::unique_ptr<Tween> tween) {
  std::uint32_t slot;
  if (freeSlots_.empty()) {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  Tween& t = *tween;
  t.slot_ = slot;
  t.generation_ = slots_[slot].generation;
  t.startTime_ = SceneTime();
  t.unscaledStartTime_ = inCallback_ ? callbackUnscaledTime_ : scene_.engine().time().unscaledTime;
  slots_[slot].tween = std::move(tween);
  playing_.push_back(&t);
  if (t.target_) byTarget_.emplace(t.target_, &t);
  return t;
}

Tween& TweenManager::Rotate(GameObject* target, Vector3 endDegrees, float seconds, Space space) {
  assert(target);
  return Adopt(std::make_unique<RotateTween>(target, endDegrees, seconds, space));
}

Tween& TweenManager::ScaleY(GameObject* target, float endY, float seconds) {
  assert(target);
  return Adopt(std::make_unique<ScaleYTween>(target, endY, seconds));
}

Tween& TweenManager::LocalMove(GameObject* target, Vector3 endPosition, float seconds) {
  assert(target);
  return Adopt(std::make_unique<LocalVectorTween>(target, LocalVectorTween::Property::Position,
                                                  endPosition, seconds));
}

Tween& TweenManager::LocalScale(GameObject* target, Vector3 endScale, float seconds) {
  assert(target);
  return Adopt(std::make_unique<LocalVectorTween>(target, LocalVectorTween::Property::Scale,
                                                  endScale, seconds));
}

TweenSequence& TweenManager::Sequence() {
  return static_cast<TweenSequence&>(Adopt(std::unique_ptr<Tween>(new TweenSequence())));
}

// ---- asking and killing ----

Tween* TweenManager::Resolve(TweenHandle handle) const {
  if (!handle || handle.index > slots_.size()) return nullptr;
  const Slot& s = slots_[handle.index - 1];
  return s.generation == handle.generation ? s.tween.get() : nullptr;
}

Tween& TweenManager::Outermost(Tween& tween) {
  Tween* t = &tween;
  while (t->sequence_) t = t->sequence_;
  return *t;
}

bool TweenManager::IsActive(TweenHandle handle) const {
  Tween* t = Resolve(handle);
  return t && !Outermost(*t).ended_;
}

void TweenManager::Kill(TweenHandle handle) {
  if (Tween* t = Resolve(handle)) {
    Tween& outer = Outermost(*t);
    if (!outer.ended_) End(outer);
  }
}

int TweenManager::Kill(const GameObject* target) {
  int killed = 0;
  for (auto it = byTarget_.find(target); it != byTarget_.end(); it = byTarget_.find(target)) {
    Tween& outer = Outermost(*it->second);
    assert(!outer.ended_ && "an ended tween is no longer listed by target");
    // Ending unlists every part of the outermost tween, this entry among them.
    End(outer);
    ++killed;
  }
  return killed;
}

bool TweenManager::IsTweening(const GameObject* target) const {
  return byTarget_.find(target) != byTarget_.end();
}

std::size_t TweenManager::count() const {
  return static_cast<std::size_t>(
      std::count_if(playing_.begin(), playing_.end(),
                    [](const Tween* t) { return !t->ended_ && !t->sequence_; }));
}

void TweenManager::End(Tween& tween) {
  tween.ended_ = true;
  Unregister(tween);
  dirty_ = true;
}

void TweenManager::Unregister(Tween& tween) {
  if (tween.target_) {
    auto [first, last] = byTarget_.equal_range(tween.target_);
    for (auto it = first; it != last; ++it) {
      if (it->second == &tween) {
        byTarget_.erase(it);
        break;
      }
    }
  }
  for (Tween* part : tween.parts()) Unregister(*part);
}

// ---- driven by the scene ----

void TweenManager::AfterUpdate(float) {
  // Scene time itself rather than a sum of dt: a tween made during this frame's updates started
  // at this frame's time and has not advanced yet.
  const double now = scene_.engine().time().time;
  const double unscaledNow = scene_.engine().time().unscaledTime;
  std::size_t begin = 0;
  for (int round = 0; round < kMaxRoundsPerUpdate && begin < playing_.size(); ++round) {
    const std::size_t end = playing_.size();
    for (std::size_t i = begin; i < end; ++i) {
      Tween* t = playing_[i];  // callbacks may append to playing_: no reference into it is kept
      if (t->sequence_) {
        dirty_ = true;  // a part of a sequence made since the last update: it leaves playing_
      } else if (!t->ended_) {
        if (t->unscaled_ && !t->begun_) t->startTime_ = t->unscaledStartTime_;
        Advance(*t, t->unscaled_ ? unscaledNow : now);
      }
    }
    begin = end;
  }
  if (dirty_) Compact();
}

// Destruction kills a target's tweens; this holds even for a target freed some other way.
bool TweenManager::TargetsLive(const Tween& tween) {
  if (tween.target() && !tween.targetRef_) return false;
  for (const Tween* part : tween.parts()) {
    if (!TargetsLive(*part)) return false;
  }
  return true;
}

void TweenManager::Advance(Tween& tween, double now) {
  if (!TargetsLive(tween)) {
    End(tween);
    return;
  }
  tween.BeginOnce();  // a sequence lays out its parts, which fixes its length
  const double total = tween.totalDuration();
  const double elapsed = now - tween.startTime_;
  const bool done = elapsed >= total - kEndSlack;
  tween.GoTo(done ? total : elapsed);
  if (done) Complete(tween, now);
}

void TweenManager::Complete(Tween& tween, double now) {
  End(tween);
  if (!tween.onComplete_) return;
  // Moved out: the callback owns its captures while it runs, whatever it does to its tween.
  std::function<void()> callback = std::move(tween.onComplete_);
  inCallback_ = true;
  // The instant the tween ended, on both clocks. Scene time ran timeScale times as fast as
  // unscaled time in this frame: while it is frozen, a tween made here starts now.
  const Time& time = scene_.engine().time();
  const double late = now - (tween.startTime_ + tween.totalDuration());
  if (tween.unscaled_) {
    callbackUnscaledTime_ = now - late;
    callbackTime_ =
        time.time - std::min(late * time.timeScale, static_cast<double>(time.deltaTime));
  } else {
    callbackTime_ = time.time - late;
    callbackUnscaledTime_ = time.unscaledTime - late;
  }
  try {
    callback();
  } catch (const std::exception& e) {
    scene_.log().Error(std::string("tween completion callback failed: ") + e.what());
  } catch (...) {
    scene_.log().Error("tween completion callback failed");
  }
  inCallback_ = false;
}

void TweenManager::ObjectDestroyed(GameObject& object) {
  if (!byTarget_.empty()) Kill(&object);
}

void TweenManager::Compact() {
  // Parts leave first: freeing a sequence frees its parts, which must not stay listed.
  std::erase_if(playing_, [](const Tween* t) { return t->sequence_ != nullptr; });
  std::size_t kept = 0;
  for (Tween* t : playing_) {
    if (t->ended_) {
      Free(*t);
    } else {
      playing_[kept++] = t;
    }
  }
  playing_.resize(kept);
  dirty_ = false;
}

void TweenManager::Free(Tween& tween) {
  for (Tween* part : tween.parts()) Free(*part);
  Slot& s = slots_[tween.slot_];
  if (++s.generation == 0) s.generation = 1;  // zero never names a live tween
  freeSlots_.push_back(tween.slot_);
  s.tween.reset();
}
