/*
 * Lets layout groups and size fitters place boxes, then compares the results with positions worked
 * out by hand from padding, spacing and sizes. Scenes are built first, and a frame is run after
 * each change so that the layout pass has handled it before anything is read. World y grows
 * upwards, so stacked children are measured down from the parent's top edge. The expected numbers
 * rest on a canvas of 1080 x 1920, whose centre is (540, 960).
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/VerticalLayoutGroup.h"

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, VerticalGroupStacksActiveChildrenWithSpacing) {
  RectTransform* list = nullptr;
  Load([&](Scene& sc) {
    list = MakeBox(MakeCanvas(sc), "List", {0, 0}, {500, 0});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = {20, 20, 10, 30};
    group->spacing = 5;
    // The children take the list's inner width, 500 - 20 - 20 = 460, in place of their own 100.
    // Their heights stay as built.
    group->childControlWidth = true;
    list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    MakeBox(list->gameObject(), "A", {0, 0}, {100, 50});
    MakeBox(list->gameObject(), "Hidden", {0, 0}, {100, 999})->gameObject()->SetActive(false);
    MakeBox(list->gameObject(), "B", {0, 0}, {100, 60});
    MakeBox(list->gameObject(), "C", {0, 0}, {100, 70});
  });
  Frames(1);
  // Top padding, the three active children with two gaps, and bottom padding: 230. The hidden
  // child adds neither its 999 nor a gap.
  const float height = 10 + 50 + 5 + 60 + 5 + 70 + 30;
  // The list is pinned by its centre, so the fitted height spreads half above and half below 960.
  ExpectRectNear(list->GetWorldRect(), {290, 960 - height / 2, 500, height});
  const float top = 960 + height / 2;
  const Transform& t = list->transform();
  ExpectRectNear(t.Find("A")->gameObject()->GetComponent<RectTransform>()->GetWorldRect(),
                 {310, top - 60, 460, 50});
  // B's lower edge lies 10 + 50 + 5 + 60 = 125 below the top.
  ExpectRectNear(t.Find("B")->gameObject()->GetComponent<RectTransform>()->GetWorldRect(),
                 {310, top - 125, 460, 60});
  ExpectRectNear(t.Find("C")->gameObject()->GetComponent<RectTransform>()->GetWorldRect(),
                 {310, top - 200, 460, 70});

  // A child shown later joins the column in its place.
  t.Find("Hidden")->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_NEAR(list->GetWorldRect().height, height + 999 + 5, 1e-3);
  // The taller list has also moved its top edge up, so the edge is read again; the earlier top no
  // longer holds.
  EXPECT_NEAR(t.Find("B")->gameObject()->GetComponent<RectTransform>()->GetWorldRect().yMax(),
              list->GetWorldRect().yMax() - 10 - 50 - 5 - 999 - 5, 1e-3);
}

TEST_F(LayoutTest, GridFillsRowsOfFixedColumns) {
  RectTransform* grid = nullptr;
  Load([&](Scene& sc) {
    grid = MakeBox(MakeCanvas(sc), "Grid", {0, 0}, {1000, 1000});
    auto* group = grid->gameObject()->AddComponent<GridLayoutGroup>();
    group->cellSize = {200, 100};
    group->spacing = {10, 20};
    group->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    group->constraintCount = 3;
    group->childAlignment = TextAnchor::UpperCenter;
    // Five cells make one full row and a second row of two. Their own size of 1 x 1 gives way to
    // cellSize.
    for (int i = 0; i < 5; ++i)
      MakeBox(grid->gameObject(), "Cell" + std::to_string(i), {0, 0}, {1, 1});
  });
  Frames(1);
  const Rect box = grid->GetWorldRect();
  // Three columns and two gaps are 3 * 200 + 2 * 10 = 620 wide, which leaves 190 on either side.
  const float left = box.x + (1000 - 620) / 2.0f;
  ExpectRectNear(
      grid->transform().GetChild(0)->gameObject()->GetComponent<RectTransform>()->GetWorldRect(),
      {left, box.yMax() - 100, 200, 100});
  // Index 4 is row 1, column 1: 200 + 10 to the right, and 100 + 20 + 100 down to its lower edge.
  // The short row keeps the columns of the full one and is not centred by itself.
  ExpectRectNear(
      grid->transform().GetChild(4)->gameObject()->GetComponent<RectTransform>()->GetWorldRect(),
      {left + 210, box.yMax() - 220, 200, 100});
}

// The pass keeps what it reads of each object's components; a component added later counts.
TEST_F(LayoutTest, ComponentsAddedAfterALayoutTakePartInTheNext) {
  RectTransform* list = nullptr;
  Load([&](Scene& sc) {
    list = MakeBox(MakeCanvas(sc), "List", {0, 0}, {500, 400});
    MakeBox(list->gameObject(), "A", {0, 0}, {100, 50});
    MakeBox(list->gameObject(), "B", {0, 0}, {100, 60});
  });
  // This frame lays out the boxes while no group exists, so the pass has already read these
  // objects when components are added below.
  Frames(1);
  const Transform& t = list->transform();
  RectTransform* a = t.Find("A")->gameObject()->GetComponent<RectTransform>();
  RectTransform* b = t.Find("B")->gameObject()->GetComponent<RectTransform>();
  // Without a group B sits at the list's centre: 540 - 50 = 490 and 960 - 30 = 930.
  ExpectRectNear(b->GetWorldRect(), {490, 930, 100, 60});

  list->gameObject()->AddComponent<VerticalLayoutGroup>();
  Frames(1);
  const float top = list->GetWorldRect().yMax();
  ExpectRectNear(a->GetWorldRect(), {290, top - 50, 100, 50});
  ExpectRectNear(b->GetWorldRect(), {290, top - 110, 100, 60});

  a->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  Frames(1);
  // A no longer counts, so the fitted height is B's 60 alone and B moves up to the top edge.
  EXPECT_NEAR(list->GetWorldRect().height, 60, 1e-3);
  EXPECT_NEAR(b->GetWorldRect().yMax(), list->GetWorldRect().yMax(), 1e-3);
}

// The pass runs again only after a change: a box resized through its setter on one canvas, or a
// child added on another, is laid out by the end of that frame.
TEST_F(LayoutTest, AChangeOnEitherCanvasIsLaidOutByTheEndOfTheFrame) {
  RectTransform *first = nullptr, *second = nullptr;
  Load([&](Scene& sc) {
    first = MakeBox(MakeCanvas(sc, "First"), "List", {0, 0}, {500, 400});
    second = MakeBox(MakeCanvas(sc, "Second"), "List", {0, 0}, {500, 400});
    for (RectTransform* list : {first, second}) {
      list->gameObject()->AddComponent<VerticalLayoutGroup>();
      MakeBox(list->gameObject(), "A", {0, 0}, {100, 50});
      MakeBox(list->gameObject(), "B", {0, 0}, {100, 60});
    }
  });
  // Several frames let the changes from building the scene settle, so that only the edits below
  // can cause another pass.
  Frames(3);
  // Reads the Transform, which the layout pass writes. GetWorldRect would not do here, as it can
  // answer from the fields before a pass has run.
  auto yOf = [](RectTransform* list, int child) {
    return list->transform().GetChild(child)->localPosition().y;
  };
  const float bY = yOf(first, 1);

  first->transform().GetChild(0)->gameObject()->GetComponent<RectTransform>()->SetSizeDelta(
      {100, 80});
  Frames(1);
  // A grew from 50 to 80 at a fixed top edge, so B's centre drops by 30, from 120 to 90.
  EXPECT_NEAR(yOf(first, 1), bY - 30, 1e-3) << "B moved down under the taller A";
  EXPECT_NEAR(yOf(second, 1), bY, 1e-3);

  MakeBox(second->gameObject(), "C", {0, 0}, {100, 70});
  Frames(1);
  // From B's centre it is 30 to B's lower edge and 35 more to the centre of C, which is 70 high.
  EXPECT_NEAR(yOf(second, 2), bY - 30 - 35, 1e-3) << "C stacked under B";
}
