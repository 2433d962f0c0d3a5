/*
 * Checks that the plain tag search skips hidden objects while the including one returns them too,
 * in the order of the tree.
 */
#include "support/EngineFixture.h"

class FindTaggedTest : public EngineFixture {};

TEST_F(FindTaggedTest, IncludingInactiveFindsHiddenObjectsAndThoseUnderHiddenParents) {
  Scene& s = Load([](Scene& sc) {
    GameObject* shown = sc.CreateObject("Shown");
    shown->tag = "Slot";
    GameObject* hidden = sc.CreateObject("Hidden");
    hidden->SetActive(false);
    GameObject* under = hidden->CreateChild("Under");
    under->tag = "Slot";
    GameObject* off = sc.CreateObject("Off");
    off->tag = "Slot";
    off->SetActive(false);
    sc.CreateObject("Other")->tag = "Else";
  });
  // Only Shown counts: Off is switched off itself, and Under is active but has a hidden parent.
  EXPECT_EQ(s.FindGameObjectsWithTag("Slot").size(), 1u);
  std::vector<std::string> names;
  for (GameObject* o : s.FindGameObjectsWithTagIncludingInactive("Slot")) names.push_back(o->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Shown", "Under", "Off"}));
}
