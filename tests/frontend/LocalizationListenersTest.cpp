/*
 * Pins down what ChangeLangTextList does when callbacks change the list or throw during Invoke,
 * and when a Registration outlives its list. The callbacks leave their traces in local variables,
 * which are read after Invoke has returned or thrown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "frontend/LocalizationListeners.h"

TEST(ChangeLangTextList, CallsInOrderAndSkipsWhatIsRemovedMeanwhile) {
  ChangeLangTextList list;
  std::string calls;
  ChangeLangTextList::Registration c;
  list.Add([&] {
    calls += 'a';
    // c is captured by reference and assigned only further down, before the first Invoke. The
    // second Invoke removes it again, which must do nothing.
    c.Remove();
    list.Add([&] { calls += 'd'; });
  });
  list.Add([&] { calls += 'b'; });
  c = list.Add([&] { calls += 'c'; });
  list.Invoke();
  EXPECT_EQ(calls, "ab") << "c was removed by a; d was added during the call";
  EXPECT_FALSE(c.registered());
  calls.clear();
  list.Invoke();
  // The second call adds another d, which again has to wait, so only one d is heard.
  EXPECT_EQ(calls, "abd") << "the d added now waits for the next call";
}

TEST(ChangeLangTextList, AFailingCallbackStopsTheRest) {
  ChangeLangTextList list;
  int after = 0;
  list.Add([] { throw std::runtime_error("missing key"); });
  list.Add([&] { ++after; });
  EXPECT_THROW(list.Invoke(), std::runtime_error);
  EXPECT_EQ(after, 0);
}

TEST(ChangeLangTextList, ACallbackMayRemoveItselfWhileItRuns) {
  ChangeLangTextList list;
  ChangeLangTextList::Registration self;
  std::string seen;
  // The captured string lives inside the callback itself. If Remove destroyed the callback at
  // once, the read of text after it would touch freed memory.
  self = list.Add([&, text = std::string("a text long enough to live on the heap")] {
    self.Remove();
    seen = text;
  });
  list.Invoke();
  EXPECT_EQ(seen, "a text long enough to live on the heap");
  EXPECT_EQ(list.size(), 0u);
}

TEST(ChangeLangTextList, ARegistrationOutlivingItsListLetsGoSafely) {
  ChangeLangTextList::Registration kept;
  {
    ChangeLangTextList list;
    kept = list.Add([] {});
    EXPECT_TRUE(kept.registered());
  }
  EXPECT_FALSE(kept.registered());
  kept.Remove();
}
