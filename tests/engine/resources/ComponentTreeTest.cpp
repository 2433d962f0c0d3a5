/*
 * Checks that ReadComponentTree turns JSON into objects with components, and that its errors name
 * the place. The fixture registers the types a document may use, and a component's Reflect ties
 * each JSON field name to a member. The tests look at the finished tree, since a reference may
 * point to an object described after the component that holds it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/picking/BoxCollider.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ComponentTree.h"

class TreeSpinner : public ComponentOf<TreeSpinner> {
 public:
  float rate = 3;
  // In JSON both references are object paths; this one takes the BoxCollider found on that object,
  // while cap takes the object itself.
  Ref<BoxCollider> grip;
  Ref<GameObject> cap;
  void Reflect(FieldVisitor& v) override {
    v("rate", rate);
    v("grip", grip);
    v("cap", cap);
  }
};

class ComponentTreeTest : public ::testing::Test {
 protected:
  ComponentTreeTest() {
    registry.Register<TreeSpinner>();
    registry.Register<BoxCollider>();
  }
  // Gives the error's text, or "read" when nothing was thrown, so a document accepted by mistake
  // fails the comparison with a clear value.
  std::string Failure(const char* text) {
    try {
      ReadComponentTree(nlohmann::ordered_json::parse(text), "Model", registry);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "read";
  }
  ComponentRegistry registry;
};

TEST_F(ComponentTreeTest, BuildsComponentsWithFieldsAndReferencesToLaterChildren) {
  // Paths leave out the root's own name: "Grip/Cap" is the child Cap of the root's child Grip.
  auto root = ReadComponentTree(nlohmann::ordered_json::parse(R"({
    "components": [{"type": "TreeSpinner", "enabled": false, "rate": 5, "grip": "Grip", "cap": "Grip/Cap"}],
    "children": [{"name": "Grip", "components": [{"type": "BoxCollider", "size": [1, 2, 3]}],
                  "children": [{"name": "Cap"}]}]})"),
                                "Mango", registry);
  EXPECT_EQ(root->name, "Mango");
  auto* spinner = root->GetComponent<TreeSpinner>();
  ASSERT_NE(spinner, nullptr);
  EXPECT_FALSE(spinner->enabled());
  EXPECT_FLOAT_EQ(spinner->rate, 5);
  GameObject* grip = root->transform().GetChild(0)->gameObject();
  EXPECT_EQ(spinner->grip, grip->GetComponent<BoxCollider>());
  EXPECT_EQ(spinner->grip->size, Vector3(1, 2, 3));
  EXPECT_EQ(spinner->cap, grip->transform().GetChild(0)->gameObject());
}

TEST_F(ComponentTreeTest, RefusesUnknownTypesAndFieldsNamingWhere) {
  EXPECT_EQ(Failure(R"({"components": [{"type": "Teapot"}]})"), "Model: no component type Teapot");
  EXPECT_EQ(Failure(R"({"components": [{"type": "TreeSpinner", "speed": 1}]})"),
            "Model.TreeSpinner: no field \"speed\"");
  EXPECT_EQ(Failure(R"({"components": [{"type": "TreeSpinner", "grip": "Nowhere"}]})"),
            "Model.TreeSpinner: grip: no object at \"Nowhere\"");
  EXPECT_EQ(Failure(R"({"components": {"type": "TreeSpinner"}})"),
            "Model.components: expected an array");
}
