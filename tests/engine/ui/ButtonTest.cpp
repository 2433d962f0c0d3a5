/*
 * Checks which listeners an event calls, and which of them survive clearing and copying.
 * Persistent listeners count as configuration: they outlast RemoveAllListeners and go along to an
 * instantiated object, bound to its own component, while listeners added by code do neither. A
 * toggle's event fires on changes of its value, not on repeated or silent sets.
 */
#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestSupport.h"

class Counter : public ComponentOf<Counter> {
 public:
  int count = 0;
  void Reflect(FieldVisitor& v) override { v("count", count); }
};

TEST(ClickEventTest, RemoveAllListenersKeepsTheConfiguration) {
  std::vector<std::string> calls;
  ClickEvent e;
  e.AddPersistentListener([&] { calls.push_back("config"); });
  const auto id = e.AddListener([&] { calls.push_back("code1"); });
  e.AddListener([&] { calls.push_back("code2"); });
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"config", "code1", "code2"}));

  calls.clear();
  e.RemoveListener(id);
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"config", "code2"}));

  calls.clear();
  e.RemoveAllListeners();
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"config"}));
  EXPECT_EQ(e.persistentListenerCount(), 1);
  EXPECT_EQ(e.listenerCount(), 0);
}

TEST_F(UiFixture, InstantiateCopiesConfigurationBoundToTheCopy) {
  Scene& s = Load([](Scene& sc) { MakeCanvas(sc); });
  GameObject* tmpl = s.CreateTemplate("Card");
  tmpl->AddComponent<RectTransform>();
  auto* counter = tmpl->AddComponent<Counter>();
  auto* button = tmpl->AddComponent<Button>();
  // The target is passed beside a lambda that captures nothing, so the copy can run the same
  // function on its own Counter. A captured pointer would still lead to the template's.
  button->onClick.AddPersistentListener(counter, [](Counter& c) { ++c.count; });
  int codeCalls = 0;
  button->onClick.AddListener([&] { ++codeCalls; });

  GameObject* copy = s.Instantiate(*tmpl, s.Find("Canvas"));
  copy->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(copy->GetComponent<Counter>()->count, 1);
  EXPECT_EQ(counter->count, 0) << "the template's own component is not called";
  EXPECT_EQ(codeCalls, 0) << "listeners added by code are not copied";

  std::string json;
  // The JSON holds the numbers of listeners, not what they call. The template's button still has
  // one of each after the copy.
  FieldOpsFor<ClickEvent>().writeJson(&button->onClick, json);
  EXPECT_EQ(json, R"({"persistentListeners":1,"listeners":1})");
}

TEST(ToggleTest, SetIsOnNotifiesOnlyOnChange) {
  Toggle t;
  std::vector<bool> seen;
  t.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  t.SetIsOn(true);
  t.SetIsOn(true);
  t.SetIsOnWithoutNotify(false);
  // The silent set left the toggle off, so this tap turns it on and adds the second true. The
  // repeated SetIsOn(true) added nothing.
  t.Tap();
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
  EXPECT_TRUE(t.isOn);
}
