#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "art/meshes/GameMeshes.h"
#include "engine/graphics/MeshRenderer.h"
#include "render/RenderFixture.h"
#include "shop/CardInfo.h"
#include "shop/ItemView.h"
#include "shop/SelectItemOnMain.h"
#include "state/Load.h"

namespace {

struct Box {
  Vector3 low{std::numeric_limits<float>::max()};
  Vector3 high{-std::numeric_limits<float>::max()};
};

// What the renderer draws of an object and what it holds, from the meshes it is given, in the
// space of `frame`, seen from a floor through `floor` tilted by `tilt`.
void AddDrawn(const GameObject& o, const Transform& frame, Vector3 floor, Quaternion tilt,
              Box& box) {
  if (!o.activeSelf()) return;
  if (const auto* renderer = o.GetComponent<MeshRenderer>(); renderer && renderer->enabled()) {
    const std::optional<MeshData> mesh = ShapeNamed(renderer->mesh);
    EXPECT_TRUE(mesh) << renderer->mesh;
    const Matrix4 toFrame = frame.worldToLocalMatrix() * o.transform().localToWorldMatrix();
    for (const LitVertex& v : mesh ? mesh->vertices : std::vector<LitVertex>{}) {
      const Vector3 at =
          floor + glm::inverse(tilt) * (Vector3(toFrame * Vector4(v.position, 1)) - floor);
      box.low = glm::min(box.low, at);
      box.high = glm::max(box.high, at);
    }
  }
  const Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    AddDrawn(*t.GetChild(i)->gameObject(), frame, floor, tilt, box);
  }
}

// The product fits the box, all but fills it along one side, and stands on the floor.
void ExpectFits(const GameObject& copy, Vector3 box, Vector3 floor,
                Quaternion tilt = QuaternionIdentity()) {
  Box drawn;
  AddDrawn(copy, *copy.transform().parent(), floor, tilt, drawn);
  const Vector3 size = drawn.high - drawn.low;
  const float slack = 0.01f * box.y;
  EXPECT_LE(size.x, box.x + slack);
  EXPECT_LE(size.y, box.y + slack);
  EXPECT_LE(size.z, box.z + slack);
  // The fit sizes by the tap box, which is a little wider than a round product turned aside.
  EXPECT_GT(std::max({size.x / box.x, size.y / box.y, size.z / box.z}), 0.9f);
  EXPECT_NEAR(drawn.low.y, floor.y, slack);
  EXPECT_NEAR((drawn.low.x + drawn.high.x) / 2, floor.x, 0.05f * box.x);
  EXPECT_NEAR((drawn.low.z + drawn.high.z) / 2, floor.z, 0.05f * box.z);
}

}  // namespace

TEST_F(RenderFixture, EveryProductInspectedFitsTheBoxAndStandsOnTheStand) {
  Start("shop_money");
  PastLoading();
  GameObject* platform = scene().FindWithTag(SelectItemOnMain::kPlatformTag);
  ASSERT_TRUE(platform);
  const Vector3 standTop = platform->transform().GetChild(0)->localPosition();
  const Load& catalogue = *scene().FindObjectOfType<Load>();
  ASSERT_GE(catalogue.resourcesItems.size(), 20u);
  for (const auto& [name, model] : catalogue.resourcesItems) {
    SCOPED_TRACE(name);
    // A copy standing on a shelf, as the shelves place one, and tapped.
    GameObject* onShelf =
        scene().Instantiate(*model, {0, 0, 0}, QuaternionIdentity(), catalogue.liquidParent[0]);
    SelectItemOnMain::MarkOnShelf(*onShelf);
    Frames(1);
    auto* select = onShelf->transform().GetChild(0)->gameObject()->GetComponent<SelectItemOnMain>();
    ASSERT_TRUE(select);
    select->OnMouseUpAsButton();
    scene().Destroy(onShelf);
    ASSERT_EQ(platform->transform().childCount(), 2);
    ExpectFits(*platform->transform().GetChild(1)->gameObject(), SelectItemOnMain::kInspectionBox,
               standTop);
    scene().Destroy(platform->transform().GetChild(1)->gameObject());
    Frames(1);
  }
}

TEST_F(RenderFixture, EveryProductViewedInTheShopFitsTheBoxAndStandsOnTheFloor) {
  Start("shop_money");
  PastLoading();
  Tap("ShopMenu");
  Wait(0.4);
  int viewed = 0;
  for (CardInfo* card : scene().FindObjectsOfType<CardInfo>()) {
    SCOPED_TRACE(card->nameCard);
    card->OnViewItem();
    const Transform& view = card->itemView->transform();
    ASSERT_EQ(view.childCount(), ItemView::kOwnChildren + 1);
    ExpectFits(*view.GetChild(ItemView::kOwnChildren)->gameObject(), CardInfo::kViewBox,
               CardInfo::kViewFloor, CardInfo::kViewTilt);
    card->itemView->GetComponent<ItemView>()->OnCloseView();
    Frames(1);
    ++viewed;
  }
  EXPECT_GE(viewed, 20);
}
