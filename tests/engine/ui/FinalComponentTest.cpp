#include "engine/ui/FinalComponent.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiTestSupport.h"

class FinalComponentTest : public UiFixture {};

// Matched by exact class: a Button (of the same name length as Canvas) ahead of the Canvas is
// passed over, and a class that is absent is not matched by any other.
TEST_F(FinalComponentTest, MatchesTheExactClassOnly) {
  GameObject* o = nullptr;
  Load([&](Scene& s) {
    o = s.CreateObject("Panel");
    o->AddComponent<RectTransform>();
    o->AddComponent<Image>();
    o->AddComponent<Button>();
    o->AddComponent<Canvas>();
  });
  EXPECT_EQ(FinalComponent<Canvas>(*o), o->GetComponent<Canvas>());
  EXPECT_EQ(FinalComponent<RectTransform>(*o), o->GetComponent<RectTransform>());
  EXPECT_EQ(FinalComponent<Mask>(*o), nullptr);
  EXPECT_NE(o->GetComponent<Button>()->classId(), o->GetComponent<Image>()->classId());
}
