/*
 * Opens products from shop cards in the 3D view and closes them again, checking the copy's pose
 * and flags. Each opening puts a copy of the model under itemView, behind the three children the
 * view has of its own, and OnCloseView hides the view and takes the copies away. The removal is
 * counted after one more frame, so a count of 3 means that no copy is left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shop/RotationInventory.h"
#include "shop/ShopFixture.h"

// The product's copy in the 3D view: its fourth child.
static GameObject* Shown(const ShopManager& manager) {
  const Transform& view = manager.itemView->transform();
  // With two copies in the view this gives the older one, since a new copy goes to the end.
  return view.childCount() > 3 ? view.GetChild(3)->gameObject() : nullptr;
}

TEST_F(ShopFixture, BothViewControlsShowTheProductTurnableAndCloseRemovesIt) {
  SaveGame record;
  record.sound = true;
  ShopManager& manager = Open(record);
  for (bool second : {false, true}) {
    SCOPED_TRACE(second ? "viewButton3D" : "viewButton");
    CardInfo& a = Card(manager.parentLiquids, 0);
    (second ? a.viewButton3D : a.viewButton)->onClick.Invoke();
    EXPECT_TRUE(manager.itemView->activeSelf());
    GameObject* copy = Shown(manager);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "A");
    // The model's own turn, turned aside and tilted towards the player; sized and stood by the
    // fit (the render tests measure that).
    const Quaternion shown = CardInfo::kViewTilt * CardInfo::kViewTurn *
                             catalogue().resourcesItems.at("A")->transform().localRotation();
    // A quaternion and its negative are the same rotation, so the absolute value accepts either
    // sign.
    EXPECT_GT(std::abs(glm::dot(copy->transform().localRotation(), shown)), 1 - 1e-5f);
    auto* rotation = copy->GetComponent<RotationInventory>();
    EXPECT_TRUE(rotation->enabled());
    EXPECT_TRUE(rotation->isShop);
    EXPECT_TRUE(rotation->touchAnywhere);
    EXPECT_EQ(manager.textItem->text, "A");
    EXPECT_EQ(audio.PlayCount("ClickButton"), second ? 2 : 1);

    manager.itemView->GetComponent<ItemView>()->OnCloseView();
    EXPECT_FALSE(manager.itemView->activeSelf());
    Frames(1);
    EXPECT_EQ(manager.itemView->transform().childCount(), 3);
  }
  // The catalogue's model stays as it was.
  const GameObject* model = catalogue().resourcesItems.at("A");
  // Turning is switched on for the copy alone; a change to the shared model would reach every
  // later copy made from it.
  EXPECT_FALSE(model->GetComponent<RotationInventory>()->enabled());
  EXPECT_FALSE(model->GetComponent<RotationInventory>()->isShop);
}

TEST_F(ShopFixture, ClosingAfterTwoOpensLeavesNoCopy) {
  ShopManager& manager = Open({});
  Card(manager.parentLiquids, 0).OnViewItem();
  Card(manager.parentVapes, 0).OnViewItem();
  // Three children of the view's own and two copies: the second opening leaves the first copy in
  // place, so closing has to remove both.
  EXPECT_EQ(manager.itemView->transform().childCount(), 5);
  EXPECT_EQ(manager.textItem->text, "V");
  manager.itemView->GetComponent<ItemView>()->OnCloseView();
  Frames(1);
  EXPECT_EQ(manager.itemView->transform().childCount(), 3);
}

TEST_F(ShopFixture, ClosingAViewWithNoCopyOnlyHidesIt) {
  ShopManager& manager = Open({});
  manager.itemView->SetActive(true);
  manager.itemView->GetComponent<ItemView>()->OnCloseView();
  Frames(1);
  EXPECT_FALSE(manager.itemView->activeSelf());
  EXPECT_EQ(manager.itemView->transform().childCount(), 3);
}
