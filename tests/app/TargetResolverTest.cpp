/*
 * Checks how a text such as "List/#1" or "Shop#1.slots[1]" is resolved to an object or a field of
 * the loaded scene. SetUp builds a list with two cards and two shops whose fields point at the
 * list, at their own object and at themselves. Resolve, Name and Value go through ResolveTarget
 * and expect a target, while Error expects the message that the same call gives instead.
 */
#include "app/TargetResolver.h"
#include "support/EngineFixture.h"

class Shop : public ComponentOf<Shop> {
 public:
  Ref<GameObject> parentLiquids;
  std::vector<Ref<GameObject>> slots;
  Ref<Shop> self;
  int money = 0;
  void Reflect(FieldVisitor& v) override {
    v("parentLiquids", parentLiquids);
    v("slots", slots);
    v("self", self);
    v("money", money);
  }
};

class TargetResolverTest : public EngineFixture {
 protected:
  void SetUp() override {
    Load([](Scene& s) {
      GameObject* list = s.CreateObject("List");
      list->CreateChild("Card");
      list->CreateChild("Card")->SetActive(false);
      for (int i = 0; i < 2; ++i) {
        auto* shop = s.CreateObject("Shop" + std::to_string(i))->AddComponent<Shop>();
        // The shops hold 10 and 11, so a printed value tells which of them was reached.
        shop->money = 10 + i;
        shop->parentLiquids = list;
        shop->slots = {list, shop->gameObject()};
        shop->self = shop;
      }
    });
  }
  Target Resolve(const std::string& text) {
    auto r = ResolveTarget(*engine->scene(), text);
    // The message part runs only when the check fails, so std::get for the string does not throw
    // on a resolved target.
    EXPECT_TRUE(std::holds_alternative<Target>(r)) << text << ": " << std::get<std::string>(r);
    return std::holds_alternative<Target>(r) ? std::get<Target>(r) : Target{};
  }
  std::string Error(const std::string& text) {
    auto r = ResolveTarget(*engine->scene(), text);
    return std::holds_alternative<std::string>(r) ? std::get<std::string>(r) : "resolved";
  }
  std::string Name(const std::string& text) {
    Target t = Resolve(text);
    return t.object ? t.object->name : "?";
  }
  std::string Value(const std::string& text) {
    Target t = Resolve(text);
    std::string out;
    // A target without a field leaves the text empty.
    if (t.field) t.field.ops->writeJson(t.field.member, out);
    return out;
  }
};

TEST_F(TargetResolverTest, PathsAndChildIndexesReachInactiveObjects) {
  EXPECT_EQ(Name("List"), "List");
  EXPECT_EQ(Resolve("List/#1").object->activeSelf(), false);
  // At the top level the index counts root objects: List is 0, so #1 is Shop0.
  EXPECT_EQ(Name("#1"), "Shop0");
}

TEST_F(TargetResolverTest, TypeMembersChainThroughReferencesListsAndPaths) {
  EXPECT_EQ(Value("Shop.money"), "10");
  EXPECT_EQ(Value("Shop#1.money"), "11");
  EXPECT_EQ(Name("Shop#1"), "Shop1");
  EXPECT_EQ(Name("Shop.parentLiquids"), "List");
  // A path can go on from a reference: parentLiquids gives List, then #1 its second, inactive
  // card.
  EXPECT_EQ(Resolve("Shop.parentLiquids/#1").object->transform().GetSiblingIndex(), 1);
  EXPECT_EQ(Name("Shop#1.slots[1]"), "Shop1");
  EXPECT_EQ(Name("Shop.slots[0]/Card"), "Card");
  EXPECT_EQ(Value("Shop#1.self.money"), "11");
  EXPECT_EQ(Value("Shop.slots"), "[\"List\",\"Shop0\"]");
}

TEST_F(TargetResolverTest, DestroyedReferencePrintsNull) {
  engine->scene()->Destroy(engine->scene()->Find("List"));
  // Destroy takes effect when the frame ends, so one frame has to pass before the references read
  // as null.
  Frames(1);
  EXPECT_EQ(Value("Shop.parentLiquids"), "null");
  EXPECT_EQ(Value("Shop.slots"), "[null,\"Shop0\"]");
}

TEST_F(TargetResolverTest, ErrorsNameWhatIsMissing) {
  EXPECT_EQ(Error("Shop.nothing"), "no member \"nothing\" in Shop");
  EXPECT_EQ(Error("Shop#5.money"), "no active component Shop#5 in the scene");
  EXPECT_EQ(Error("Shop.slots[7]"), "index 7 is out of range in \"Shop.slots[7]\"");
  EXPECT_EQ(Error("Shop.money[0]"), "\"money\" is not a list");
  EXPECT_EQ(Error("List/#9"), "no object \"#9\" in \"List/#9\"");
}
