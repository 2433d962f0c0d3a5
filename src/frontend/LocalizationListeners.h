#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// Told that the active language table has changed.
using ChangeLangText = std::function<void()>;

// The language change listeners of one manager, called in the order they were added.
class ChangeLangTextList {
  struct Entry {
    int id;
    ChangeLangText call;
  };
  struct Entries {
    std::vector<Entry> list;  // ids rise along the list
    int nextId = 1;
  };

 public:
  // What Add gives back, so that the one who added a callback can take it out again. It holds the
  // list weakly: a label that outlives its manager lets go without touching a freed list.
  class Registration {
   public:
    Registration() = default;
    bool registered() const;
    void Remove();

   private:
    friend class ChangeLangTextList;
    std::weak_ptr<Entries> entries_;
    int id_ = 0;
  };

  ChangeLangTextList() = default;
  ChangeLangTextList(const ChangeLangTextList&) = delete;
  ChangeLangTextList& operator=(const ChangeLangTextList&) = delete;

  Registration Add(ChangeLangText callback);
  void Remove(Registration& registration) { registration.Remove(); }

  // Calls each callback once. One added meanwhile waits for the next change; one removed meanwhile
  // is not called. An exception from a callback stops the ones after it.
  void Invoke() const;

  std::size_t size() const { return entries_->list.size(); }

 private:
  std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
};
