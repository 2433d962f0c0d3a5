#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Log;

// Answers of an advert service waiting for the game's thread. A phone's network answers on
// threads of its own, so posting is guarded; delivering is for the game's thread alone. An answer
// whose listener is gone is dropped; one whose listener throws is logged (a component's with the
// component and its object, as the engine logs its own calls), and the rest go on.
class AdsAnswerQueue {
 public:
  explicit AdsAnswerQueue(Log* log) : log_(log) {}

  // name: the callback, for the log.
  template <class L, class F>
  void Post(Ref<L> listener, const char* name, F answer) {
    std::lock_guard lock(mutex_);
    posted_.push_back([this, listener, name, answer] {
      L* l = listener.get();
      if (!l) return;
      Call(dynamic_cast<Component*>(l), name, [&] { answer(*l); });
    });
  }

  // Delivers what was posted before the call; answers posted meanwhile wait for the next call.
  void Deliver();

 private:
  void Call(Component* component, const char* name, const std::function<void()>& answer);

  Log* log_;
  std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> delivering_;
};
