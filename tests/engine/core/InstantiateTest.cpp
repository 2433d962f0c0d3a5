/*
 * Checks what a copy made from a template takes over and where it is placed. References to parts
 * inside the template's tree must point to the matching parts of the copy, and references to
 * objects outside it stay as they are. The second test checks that a position given in world space
 * is kept under a moved and scaled parent.
 */
#include "support/EngineFixture.h"

class Head : public ComponentOf<Head> {};

class Seller : public ComponentOf<Seller> {
 public:
  int price = 0;
  std::vector<std::string> lines;
  Ref<GameObject> head;     // inside the tree: must follow the copy
  Ref<GameObject> counter;  // outside the tree: stays
  Ref<Head> headPart;
  // Shows all five fields to the visitor; the first test expects each of them in the copy except
  // head, counter and headPart where they need remapping.
  void Reflect(FieldVisitor& v) override {
    v("price", price);
    v("lines", lines);
    v("head", head);
    v("counter", counter);
    v("headPart", headPart);
  }
};

TEST_F(EngineFixture, InstantiateCopiesStateAndRemapsInnerReferences) {
  Scene& s = Load([](Scene& sc) { sc.CreateObject("Counter"); });
  GameObject* counter = s.Find("Counter");
  GameObject* tmpl = s.CreateTemplate("Seller");
  GameObject* head = tmpl->CreateChild("Head");
  head->transform().SetLocalPosition({0, 2, 0});
  head->tag = "Head";
  auto* seller = tmpl->AddComponent<Seller>();
  seller->price = 300;
  seller->lines = {"hi", "bye"};
  seller->head = head;
  seller->counter = counter;
  seller->headPart = head->AddComponent<Head>();
  tmpl->CreateChild("Hidden")->SetActive(false);

  // The counter is both the new parent and the target of an outside reference, which must still be
  // left alone.
  GameObject* copy = s.Instantiate(*tmpl, counter);
  auto* copied = copy->GetComponent<Seller>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->price, 300);
  EXPECT_EQ(copied->lines, seller->lines);
  EXPECT_EQ(copied->counter, counter);
  ASSERT_EQ(copy->transform().childCount(), 2);
  GameObject* copiedHead = copy->transform().GetChild(0)->gameObject();
  EXPECT_EQ(copied->head, copiedHead);
  // A reference to a component is remapped too, to the component on the copied head.
  EXPECT_EQ(copied->headPart, copiedHead->GetComponent<Head>());
  EXPECT_EQ(copiedHead->tag, "Head");
  EXPECT_EQ(copiedHead->transform().localPosition(), Vector3(0, 2, 0));
  EXPECT_FALSE(copy->transform().GetChild(1)->gameObject()->activeSelf());
  EXPECT_EQ(copy->transform().parent(), &counter->transform());
  EXPECT_EQ(copy->scene(), &s);
  EXPECT_EQ(tmpl->scene(), nullptr) << "the template stays outside the scene";
}

TEST_F(EngineFixture, InstantiateAtWorldPlacementKeepsItUnderTheParent) {
  Scene& s = Load([](Scene& sc) {
    GameObject* box = sc.CreateObject("Box");
    box->transform().SetLocalPosition({10, 0, 0});
    box->transform().SetLocalScale({2, 2, 2});
  });
  GameObject* tmpl = s.CreateTemplate("Card");
  GameObject* copy = s.Instantiate(*tmpl, Vector3(0, 0, 0), QuaternionIdentity(), s.Find("Box"));
  EXPECT_NEAR(copy->transform().position().x, 0, 1e-5);
  // The parent stands at x = 10 with scale 2, so world 0 is local (0 - 10) / 2 = -5. The world
  // scale stays 1 in spite of the parent's 2.
  EXPECT_NEAR(copy->transform().localPosition().x, -5, 1e-5);
  EXPECT_NEAR(copy->transform().lossyScale().x, 1, 1e-5);
}
