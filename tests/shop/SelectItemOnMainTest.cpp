#include <gtest/gtest.h>

#include <algorithm>

#include "shop/ShowcaseFixture.h"

// Two products standing on shelf slots, marked as the shelf rebuild marks them, a third one
// left unmarked, and the platform placed so that an inspected copy stands in view too.
class SelectItemOnMainTest : public ShowcaseFixture {
 protected:
  void Start(bool withPlatform = true) {
    Load([this, withPlatform](Scene& s) {
      World(s);
      const char* names[] = {"A", "B", "Unmarked"};
      for (int i = 0; i < 3; ++i) {
        GameObject* slot = s.CreateObject(std::string("Slot") + std::to_string(i));
        // The products stand at x = -1, 0 and 1, side by side, so that a tap can reach each of
        // them.
        GameObject* product = Product(s, slot, names[i], {static_cast<float>(i) - 1, -1, 5});
        // Half size on the shelf makes it visible that the copy is set to full size and does not
        // inherit this scale.
        product->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        if (i < 2) Target(*product).isSelect = true;
      }
      if (withPlatform) InspectionPlatform(s, {0, -7, 32});
    });
  }
  static SelectItemOnMain& Target(const GameObject& product) {
    return *product.transform().GetChild(0)->gameObject()->GetComponent<SelectItemOnMain>();
  }
  GameObject& OnShelf(int slot) const {
    return *engine->scene()
                ->Find("Slot" + std::to_string(slot))
                ->transform()
                .GetChild(0)
                ->gameObject();
  }
  GameObject& PlatformObject() const { return *engine->scene()->Find("Platform"); }
  // Valid only while a copy is there, since index 0 is the stand.
  GameObject& Inspected() const { return *PlatformObject().transform().GetChild(1)->gameObject(); }
  void TapProduct(const GameObject& product) {
    Tap(*product.transform().GetChild(0)->gameObject());
  }
};

TEST_F(SelectItemOnMainTest, TapPutsAnInspectableCopyOnThePlatform) {
  Start();
  EXPECT_EQ(Target(OnShelf(0)).parent, &PlatformObject());
  TapProduct(OnShelf(0));
  ASSERT_EQ(ChildNames(PlatformObject()), (std::vector<std::string>{"Stand", "A"}));
  const Transform& copy = Inspected().transform();
  // The unit tap box, sized to the inspection box's narrowest side and standing on the stand.
  const float side =
      std::min(SelectItemOnMain::kInspectionBox.x, SelectItemOnMain::kInspectionBox.z);
  EXPECT_LT(glm::distance(copy.localScale(), Vector3{side, side, side}), 1e-5f);
  EXPECT_LT(glm::distance(copy.localPosition(), kStandTop + Vector3{0, side / 2, 0}), 1e-5f);
  EXPECT_NEAR(copy.localEulerAngles().y, 90, 1e-3);
  EXPECT_TRUE(Inspected().GetComponent<RotationInventory>()->enabled());
  EXPECT_FALSE(Target(Inspected()).isSelect);
  // The product on the shelf stays as it was.
  EXPECT_TRUE(Target(OnShelf(0)).isSelect);
  EXPECT_FALSE(OnShelf(0).GetComponent<RotationInventory>()->enabled());
  EXPECT_EQ(OnShelf(0).transform().localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
}

TEST_F(SelectItemOnMainTest, ANewInspectionReplacesTheCopyAndOnlyShelfCopiesReact) {
  Start();
  TapProduct(OnShelf(0));
  TapProduct(OnShelf(1));
  EXPECT_EQ(ChildNames(PlatformObject()), (std::vector<std::string>{"Stand", "B"}));
  // Neither the inspected copy nor a product that is not on a shelf starts an inspection.
  TapProduct(Inspected());
  TapProduct(OnShelf(2));
  EXPECT_EQ(ChildNames(PlatformObject()), (std::vector<std::string>{"Stand", "B"}));
  TapProduct(OnShelf(1));
  EXPECT_EQ(ChildNames(PlatformObject()), (std::vector<std::string>{"Stand", "B"}));
  // The names alone would also fit if the shelf product itself had been moved; the addresses show
  // that a separate copy is on the platform.
  EXPECT_NE(&Inspected(), &OnShelf(1));
}

TEST_F(SelectItemOnMainTest, WithoutAPlatformATapIsAnErrorInTheLog) {
  Start(false);
  TapProduct(OnShelf(0));
  EXPECT_TRUE(log.Contains("no object tagged ParentPlatform"));
  // The failed tap leaves the product in its slot with its Select child.
  EXPECT_EQ(OnShelf(0).transform().GetChild(0)->gameObject()->name, "Select");
}
