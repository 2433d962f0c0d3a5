/*
 * Checks the popups that announce a change of money or reputation, by calling UpdateInfo directly
 * rather than through an offer. The first offer is due after 30 s and these tests run for less
 * than 2 s, so no popup comes from an event. Each test looks at the container's children together
 * with the sound and vibration counters.
 */
#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "events/EventsFixture.h"

using Strings = std::vector<std::string>;

class PopupTest : public EventsFixture {
 protected:
  EventManager& Start(bool vibrationOn = false) {
    Event("Later", 2, false, 0, 0);
    SaveGame start;
    start.vibration = vibrationOn;
    // This child is at index 0 and is no popup, so popups start at index 1 and every child count
    // includes it.
    EventManager& events = StartEvents(start);
    // Popups come after whatever the container already holds.
    events.parentInfo->CreateChild("Earlier");
    return events;
  }
  int Children(const EventManager& events) const {
    return events.parentInfo->transform().childCount();
  }
};

TEST_F(PopupTest, AChangeOfNothingMakesNoPopupNoSoundAndNoVibration) {
  EventManager& events = Start(true);
  events.UpdateInfo(Resource::money, 0);
  events.UpdateInfo(Resource::rutation, 0);
  // A kind that is neither money nor reputation is ignored even with an amount other than 0.
  events.UpdateInfo(static_cast<Resource>(2), 50);
  EXPECT_EQ(Children(events), 1);
  EXPECT_EQ(audio.PlayCount("coin"), 0);
  EXPECT_EQ(vibration.count(), 0);
}

TEST_F(PopupTest, ThePictureTellsTheKindAndTheTextCarriesTheSign) {
  struct Case {
    Resource kind;
    int amount;
    const char* shown;
  };
  const Case cases[] = {
      {Resource::money, 250, "icon_money +250"},
      {Resource::money, -40, "icon_money -40"},
      {Resource::rutation, -1, "icon_reputation_bad -1"},
      {Resource::rutation, 1, "icon_reputation_good +1"},
      {Resource::rutation, -2147483647 - 1, "icon_reputation_bad -2147483648"},
  };
  EventManager& events = Start();
  for (const Case& c : cases) {
    events.UpdateInfo(c.kind, c.amount);
    const Transform& last = *events.parentInfo->transform().GetChild(Children(events) - 1);
    EXPECT_EQ(Popups(events).back(), c.shown);
    EXPECT_EQ(last.localScale(), (Vector3{4.5f, 4.5f, 4.5f})) << c.shown;
  }
  EXPECT_EQ(Children(events), 1 + 5);
  EXPECT_EQ(audio.PlayCount("coin"), 5);
}

TEST_F(PopupTest, VibratesOncePerPopupOnlyWhileVibrationIsOn) {
  for (bool on : {false, true}) {
    // The counter belongs to the fixture and would carry over from the pass before.
    vibration.Reset();
    EventManager& events = Start(on);
    events.UpdateInfo(Resource::money, 5);
    events.UpdateInfo(Resource::rutation, -5);
    EXPECT_EQ(vibration.count(), on ? 2 : 0);
  }
}

TEST_F(PopupTest, RisesFadesAndRemovesItselfAndTwoAtOnceStackInRows) {
  EventManager& events = Start();
  // Hidden but not removed, so the popups are still children 1 and 2.
  events.parentInfo->transform().GetChild(0)->gameObject()->SetActive(false);
  events.UpdateInfo(Resource::money, 5);
  events.UpdateInfo(Resource::rutation, 5);
  // Positions are read only after a frame has run.
  Frames(1);
  auto y = [&](int i) {
    return events.parentInfo->transform()
        .GetChild(i)
        ->gameObject()
        ->GetComponent<RectTransform>()
        ->anchoredPosition.y;
  };
  auto alpha = [&](int i) {
    return events.parentInfo->transform()
        .GetChild(i)
        ->gameObject()
        ->GetComponent<DestroyEventInfo>()
        ->text->color.a;
  };
  const float firstStart = y(1);
  // A larger y is higher up, so a lower row has the smaller value.
  EXPECT_LT(y(2), firstStart) << "the second popup starts a row below the first";

  // This is halfway through the 1.5 s, when the text must be partly faded. The next 0.8 s bring
  // the total past the end.
  Seconds(0.75);
  EXPECT_GT(y(1), firstStart);
  EXPECT_GT(alpha(1), 0.0f);
  EXPECT_LT(alpha(1), 1.0f);
  Seconds(0.8);
  EXPECT_EQ(Children(events), 1) << "both popups are gone once their 1.5 s are over";
}
