/*
 * Runs the posted answers in order on the thread that calls Deliver.
 */
#include "engine/ads/AdsAnswerQueue.h"

#include <exception>
#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

void AdsAnswerQueue::Deliver() {
  {
    std::lock_guard lock(mutex_);
    // Swapping under the lock and running outside it lets an answer post again without deadlock:
    // its addition lands in the emptied posted_.
    delivering_.swap(posted_);
  }
  for (const std::function<void()>& answer : delivering_) answer();
  delivering_.clear();
}

void AdsAnswerQueue::Call(Component* component, const char* name,
                          const std::function<void()>& answer) {
  if (component && component->scene()) {
    component->scene()->Guard(*component, name, answer);
    return;
  }
  try {
    answer();
  } catch (const std::exception& e) {
    if (log_) log_->Error(std::string("ads: ") + name + " failed: " + e.what());
  }
}
