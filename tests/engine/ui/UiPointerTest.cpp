#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiPointer.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/VerticalLayoutGroup.h"

class UiPointerTest : public UiFixture {
 protected:
  void SetUp() override {
    engine->SetScreenSize(540, 960);
    Scene& s = Load([&](Scene& sc) {
      canvas = MakeCanvas(sc);
      button = MakeButton(canvas, "Buy", {0, -300}, {300, 100});
      button->onClick.AddListener([&] { ++clicks; });
      MakeBox(button->gameObject(), "Label", {0, 0}, {300, 100})
          ->gameObject()
          ->AddComponent<Text>();
    });
    scene = &s;
    ui = s.FindSystem<UiPointer>();
  }
  GameObject* AddPanel(GameObject* parent) {
    RectTransform* panel = MakeBox(parent, "Panel", {0, 0}, {0, 0});
    panel->FillParent();
    panel->gameObject()->AddComponent<Image>();
    return panel->gameObject();
  }

  Scene* scene = nullptr;
  UiPointer* ui = nullptr;
  GameObject* canvas = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(UiPointerTest, PressAndReleaseOnAButtonClicksIt) {
  const Vector2 at = CentreOf(button->gameObject());
  EXPECT_NEAR(at.x, 270, 1e-3);
  EXPECT_NEAR(at.y, 330, 1e-3);
  EXPECT_TRUE(ui->BlocksPointerAt(at));
  EXPECT_FALSE(ui->BlocksPointerAt({270, 800})) << "nothing to hit there: the 3D world gets it";
  Tap(at);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(scene->LastTapReceiver(), button->gameObject()) << "the label is no raycast target";

  // Pressed on the button, released off it: no click.
  engine->input().Press(at);
  Frames(1);
  EXPECT_EQ(scene->LastTapReceiver(), nullptr) << "a press clears the last tap";
  engine->input().Release({270, 800});
  Frames(1);
  EXPECT_EQ(clicks, 1);

  // Press and release within one frame.
  engine->input().Press(at);
  engine->input().Release(at);
  Frames(1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiPointerTest, APanelDrawnOverTheButtonTakesTheTap) {
  GameObject* panel = AddPanel(canvas);
  const Vector2 at = CentreOf(button->gameObject());
  Tap(at);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ui->lastTapReceiver(), panel) << "the blocking object received the tap";

  panel->GetComponent<Image>()->raycastTarget = false;
  Tap(at);
  EXPECT_EQ(clicks, 1);

  // A canvas sorted higher covers the first one, wherever it stands in the scene.
  panel->SetActive(false);
  GameObject* overlay = MakeCanvas(*scene, "Overlay", 5);
  GameObject* cover = AddPanel(overlay);
  Tap(at);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ui->lastTapReceiver(), cover);
  overlay->GetComponent<Canvas>()->sortingOrder = -1;
  Tap(at);
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiPointerTest, NonInteractableButtonIsNotClicked) {
  button->interactable = false;
  Tap(CentreOf(button->gameObject()));
  EXPECT_EQ(clicks, 0);
  button->interactable = true;
  button->gameObject()->SetActive(false);
  Tap({270, 330});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ui->ScreenPointOf(*button->gameObject()), std::nullopt);
}

TEST_F(UiPointerTest, ATapFlipsAToggle) {
  GameObject* o = MakeBox(canvas, "Sound", {0, 300}, {100, 100})->gameObject();
  o->AddComponent<Image>();
  auto* toggle = o->AddComponent<Toggle>();
  auto* check = MakeBox(o, "Check", {0, 0}, {50, 50})->gameObject()->AddComponent<Image>();
  toggle->graphic = check;
  toggle->SetIsOnWithoutNotify(false);
  bool last = false;
  toggle->onValueChanged.AddListener([&](bool on) { last = on; });

  const std::optional<Vector2> at = ui->ScreenPointOf(*o);
  ASSERT_TRUE(at.has_value());
  Tap(*at);
  EXPECT_TRUE(toggle->isOn);
  EXPECT_TRUE(last);
  EXPECT_TRUE(check->enabled());
  Tap(*at);
  EXPECT_FALSE(toggle->isOn);
  EXPECT_FALSE(check->enabled());
}

// The boxes are laid out at the end of a frame; what changes after that (an object destroyed at the
// end of the frame) must be laid out before the next press is hit-tested.
TEST_F(UiPointerTest, APressHitsWhereTheLayoutNowPutsAButton) {
  RectTransform* column = MakeBox(canvas, "Column", {0, 200}, {300, 200});
  column->gameObject()->AddComponent<VerticalLayoutGroup>();
  Button* first = MakeButton(column->gameObject(), "First", {0, 0}, {300, 100});
  Button* second = MakeButton(column->gameObject(), "Second", {0, 0}, {300, 100});
  int secondClicks = 0;
  second->onClick.AddListener([&] { ++secondClicks; });
  Frames(1);
  const Vector2 top = CentreOf(first->gameObject());
  EXPECT_NE(CentreOf(second->gameObject()), top);

  scene->Destroy(first->gameObject());
  Frames(1);  // gone at the end of this frame, after its layout pass
  Tap(top);
  EXPECT_EQ(secondClicks, 1);
  EXPECT_EQ(scene->LastTapReceiver(), second->gameObject());
}

// The answer for a point is kept between frames; each kind of change to the UI under the point
// must show in the next answer, though the point stays where it is.
TEST_F(UiPointerTest, TheHitAtAStillPointFollowsEveryChangeOfTheUi) {
  // Off the centre, so that a box halved about its pivot leaves the point.
  const Vector2 at = CentreOf(button->gameObject()) + Vector2(50, 0);
  struct Case {
    const char* change;
    void (*apply)(Button& b);
    void (*undo)(Button& b);
  };
  const Case cases[] = {
      {"moved by a setter",
       [](Button& b) {
         b.gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0, 300});
       },
       [](Button& b) {
         b.gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0, -300});
       }},
      {"hidden", [](Button& b) { b.gameObject()->SetActive(false); },
       [](Button& b) { b.gameObject()->SetActive(true); }},
      {"scaled to half",
       [](Button& b) {
         b.transform().SetLocalScale({0.5f, 0.5f, 1});
       },
       [](Button& b) {
         b.transform().SetLocalScale({1, 1, 1});
       }},
      {"graphic disabled",
       [](Button& b) { b.gameObject()->GetComponent<Image>()->SetEnabled(false); },
       [](Button& b) { b.gameObject()->GetComponent<Image>()->SetEnabled(true); }},
      {"canvas disabled",
       [](Button& b) {
         b.transform().parent()->gameObject()->GetComponent<Canvas>()->SetEnabled(false);
       },
       [](Button& b) {
         b.transform().parent()->gameObject()->GetComponent<Canvas>()->SetEnabled(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Frames(1);
    ASSERT_EQ(ui->RaycastAt(at), button->gameObject());
    c.apply(*button);
    EXPECT_NE(ui->RaycastAt(at), button->gameObject()) << "asked in the same frame";
    Frames(1);
    EXPECT_NE(ui->RaycastAt(at), button->gameObject()) << "asked a frame later";
    c.undo(*button);
    EXPECT_EQ(ui->RaycastAt(at), button->gameObject());
  }
  engine->SetScreenSize(1080, 1920);
  EXPECT_EQ(ui->RaycastAt(at), nullptr) << "a larger screen moves the button away from the point";
}
