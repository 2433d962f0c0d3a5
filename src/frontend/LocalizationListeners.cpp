/*
 * Keeps callbacks in a list that registrations reach through weak pointers, and calls them by
 * rising id. Add appends with the next id and erasing keeps the order, so the list stays sorted,
 * as the binary search in Invoke requires.
 */
#include "frontend/LocalizationListeners.h"

#include <algorithm>

bool ChangeLangTextList::Registration::registered() const {
  const std::shared_ptr<Entries> entries = entries_.lock();
  if (!entries) return false;
  return std::any_of(entries->list.begin(), entries->list.end(),
                     [&](const Entry& e) { return e.id == id_; });
}

// Clears the handle as well, so a second call does nothing.
void ChangeLangTextList::Registration::Remove() {
  if (const std::shared_ptr<Entries> entries = entries_.lock()) {
    std::erase_if(entries->list, [&](const Entry& e) { return e.id == id_; });
  }
  entries_.reset();
  id_ = 0;
}

ChangeLangTextList::Registration ChangeLangTextList::Add(ChangeLangText callback) {
  Registration registration;
  registration.entries_ = entries_;
  registration.id_ = entries_->nextId++;
  entries_->list.push_back({registration.id_, std::move(callback)});
  return registration;
}

void ChangeLangTextList::Invoke() const {
  // This owning pointer keeps the entries alive even if a callback destroys the list object.
  const std::shared_ptr<Entries> entries = entries_;
  // With nextId at 4, last is 3; a callback added during the pass gets 4 and ends the walk.
  const int last = entries->nextId - 1;
  int called = 0;
  // Walk by id rather than by position, because a callback may add or remove entries.
  for (;;) {
    const auto next = std::upper_bound(entries->list.begin(), entries->list.end(), called,
                                       [](int id, const Entry& e) { return id < e.id; });
    if (next == entries->list.end() || next->id > last) return;
    called = next->id;
    // A copy: the callback may remove itself while it runs.
    const ChangeLangText call = next->call;
    if (call) call();
  }
}
