/*
 * Scrolls a masked column by drags and by normalized position, and checks where the content stops
 * and which button gets a tap. The fixture builds the scene and runs a frame before each test, and
 * every button appends its number to a shared list, which shows both whether and where a click
 * landed. The view spans y 760 to 1160; the content is 1000 high, so it can travel 1000 - 400 =
 * 600.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiPointer.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/VerticalLayoutGroup.h"

// A 600 x 400 view at the centre of a 1080 x 1920 screen over a column of ten 100-high buttons.
class ScrollRectTest : public UiFixture {
 protected:
  void SetUp() override {
    Scene& s = Load([&](Scene& sc) {
      GameObject* canvas = MakeCanvas(sc);
      RectTransform* view = MakeBox(canvas, "View", {0, 0}, {600, 400});
      view->gameObject()->AddComponent<Image>();
      view->gameObject()->AddComponent<RectMask2D>();
      scroll = view->gameObject()->AddComponent<ScrollRect>();
      scroll->horizontal = false;
      content = MakeBox(view->gameObject(), "Content", {0, 0}, {0, 0});
      // Anchored along the view's top edge with the pivot there too, the content is as wide as the
      // view and grows downwards when the fitter sets its height.
      content->SetAnchors({0, 1}, {1, 1});
      content->pivot = {0.5f, 1};
      content->gameObject()->AddComponent<VerticalLayoutGroup>()->childControlWidth = true;
      content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
          ContentSizeFitter::FitMode::PreferredSize;
      scroll->content = content;
      for (int i = 0; i < 10; ++i) {
        Button* b =
            MakeButton(content->gameObject(), "Item" + std::to_string(i), {0, 0}, {100, 100});
        // i is captured by value, so each button reports its own number after the loop has ended.
        b->onClick.AddListener([this, i] { clicked.push_back(i); });
      }
    });
    scene = &s;
    ui = s.FindSystem<UiPointer>();
    Frames(1);
  }
  // Children are in order of creation, so the index is also the number that the button reports.
  GameObject* Item(int i) { return content->transform().GetChild(i)->gameObject(); }

  Scene* scene = nullptr;
  UiPointer* ui = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<int> clicked;
};

TEST_F(ScrollRectTest, ContentStartsAtTheTopOfTheView) {
  // The top edges meet at 1160, and the position is 1 at the top and 0 at the bottom.
  ExpectRectNear(content->GetWorldRect(), {240, 1160 - 1000, 600, 1000});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  Tap(CentreOf(Item(1)));
  EXPECT_EQ(clicked, (std::vector<int>{1}));
}

TEST_F(ScrollRectTest, DragMovesTheContentAndDoesNotClick) {
  const Vector2 from = CentreOf(Item(0));
  Drag(from, from + Vector2(0, 150));
  EXPECT_TRUE(clicked.empty());
  EXPECT_EQ(ui->lastTapReceiver(), nullptr) << "a drag is no tap";
  // The content follows the finger by the full 150; the drag threshold is not taken off.
  EXPECT_NEAR(content->GetWorldRect().yMax(), 1160 + 150, 1e-3);
  EXPECT_NEAR(CentreOf(Item(0)).y, from.y + 150, 1e-3);

  // Past the bottom edge it stops: the content's bottom stays on the view's bottom.
  Drag(from, from + Vector2(30, 2000));
  // 150 of the 600 were used up by the first drag, so only 450 of these 2000 take effect.
  EXPECT_NEAR(content->GetWorldRect().yMin(), 760, 1e-3);
  EXPECT_NEAR(content->GetWorldRect().x, 240, 1e-3) << "not movable sideways";
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);

  // A wobble under the drag threshold is still a tap.
  const Vector2 last = CentreOf(Item(9));
  Drag(last, last + Vector2(4, 5));
  EXPECT_EQ(clicked, (std::vector<int>{9}));

  scroll->SetVerticalNormalizedPosition(1);
  EXPECT_NEAR(content->GetWorldRect().yMax(), 1160, 1e-3);
}

TEST_F(ScrollRectTest, MaskedOutChildCannotBeHit) {
  GameObject* hidden = Item(6);  // 600..700 below the view's top: outside the 400-high view
  const Vector2 where = CentreOf(hidden);
  // Its centre is 650 below the top: 1160 - 650 = 510, under the view's lower edge at 760.
  EXPECT_LT(where.y, 760);
  EXPECT_EQ(ui->RaycastAt(where), nullptr);
  EXPECT_EQ(ui->ScreenPointOf(*hidden), std::nullopt);
  Tap(where);
  EXPECT_TRUE(clicked.empty());

  // Scrolled by 50, half of item 4 shows: its visible half is where a finger goes.
  scroll->SetVerticalNormalizedPosition(1 - 50.0f / 600);
  const std::optional<Vector2> half = ui->ScreenPointOf(*Item(4));
  ASSERT_TRUE(half.has_value());
  // Item 4 lies 400 to 500 below the content's top, now 350 to 450 below the view's. What shows is
  // y 760 to 810, with its middle at 785.
  EXPECT_NEAR(half->y, 760 + 25, 1e-3);
  EXPECT_NEAR(half->x, 540, 1e-3);
  Tap(*half);
  EXPECT_EQ(clicked, (std::vector<int>{4}));
  EXPECT_EQ(ui->lastTapReceiver(), Item(4));
}
