/*
 * Fills a component's reflected fields from JSON text and checks the resulting values or the error
 * text. Read lists the fields of a Product, resolves reference paths from the object that carries
 * it, and returns the error, which is empty on success. The object trees are built directly,
 * without a scene or an engine.
 */
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/resources/TreePaths.h"

class Smoke : public ComponentOf<Smoke> {};

class Product : public ComponentOf<Product> {
 public:
  struct Info {
    int amountForBuy = 0;
    std::string sprite;
    // Not an override: a plain struct is reflected as a nested object, and errors inside it carry
    // the outer field's name first, as in "info: amountForBuy: ...".
    void Reflect(FieldVisitor& v) {
      v("amountForBuy", amountForBuy);
      v("sprite", sprite);
    }
  };
  Info info;
  float rotationRate = 3;
  bool xRotation = false;
  Vector3 offset{0, 0, 0};
  std::vector<int> steps;
  Ref<Smoke> smoke;
  Ref<GameObject> target;
  void Reflect(FieldVisitor& v) override {
    v("info", info);
    v("rotationRate", rotationRate);
    v("xRotation", xRotation);
    v("offset", offset);
    v("steps", steps);
    v("smoke", smoke);
    v("target", target);
  }
};

static std::string Read(Product& p, const char* text) {
  // Has to stay alive through the read below, because JsonView only points at it.
  const auto json = nlohmann::ordered_json::parse(text);
  std::string error;
  // Paths start at the component's own object: "" is that object and "Smoke" is its child of that
  // name.
  TreePaths paths(*p.gameObject());
  ReadFieldsFromJson(ListFields(p), JsonView{&json}, paths, error);
  return error;
}

TEST(ReflectionJson, FillsFieldsByNameAndResolvesReferencesByPath) {
  GameObject root("Model", nullptr);
  Smoke* smoke = root.CreateChild("Smoke")->AddComponent<Smoke>();
  auto* p = root.AddComponent<Product>();
  EXPECT_EQ(Read(*p, R"({"info":{"amountForBuy":50,"sprite":"mango"},"xRotation":true,
      "offset":[1,2.5,3],"steps":[1,2],"smoke":"Smoke","target":""})"),
            "");
  EXPECT_EQ(p->info.amountForBuy, 50);
  EXPECT_EQ(p->info.sprite, "mango");
  EXPECT_FLOAT_EQ(p->rotationRate, 3) << "absent members keep their defaults";
  EXPECT_TRUE(p->xRotation);
  EXPECT_EQ(p->offset, Vector3(1, 2.5f, 3));
  EXPECT_EQ(p->steps, (std::vector<int>{1, 2}));
  EXPECT_EQ(p->smoke, smoke);
  EXPECT_EQ(p->target, &root);
}

TEST(ReflectionJson, RefusesWhatDoesNotFitWithTheFieldNamed) {
  GameObject root("Model", nullptr);
  auto* p = root.AddComponent<Product>();
  // 3000000000 is a whole number but exceeds the int limit of 2147483647, so it gets the range
  // error. The path "" does find the root, which has no Smoke, hence a different message from
  // "Nowhere".
  const std::pair<const char*, const char*> cases[] = {
      {R"({"info":{"amountForBuy":1.5}})",
       "info: amountForBuy: expected a whole number, found a number"},
      {R"({"info":{"amountForBuy":3000000000}})", "info: amountForBuy: 3000000000 is out of range"},
      {R"({"xRotation":1})", "xRotation: expected true or false, found a whole number"},
      {R"({"offset":[1,2]})", "offset: expected an array of 3 numbers"},
      {R"({"steps":[1,"x"]})", "steps: [1]: expected a whole number, found a text"},
      {R"({"smoke":"Nowhere"})", "smoke: no object at \"Nowhere\""},
      {R"({"smoke":""})", "smoke: no such component at \"\""},
      {R"({"colour":1})", "no field \"colour\""},
  };
  for (const auto& [text, error] : cases) EXPECT_EQ(Read(*p, text), error) << text;
}

TEST(ReflectionJson, NegativeWholeNumbersReadDownToTheirTypesLimit) {
  GameObject root("Model", nullptr);
  auto* p = root.AddComponent<Product>();
  EXPECT_EQ(Read(*p, R"({"info":{"amountForBuy":-300},"steps":[-1,-2147483648]})"), "");
  EXPECT_EQ(p->info.amountForBuy, -300);
  // Written as a subtraction because 2147483648 does not fit an int before the minus sign is
  // applied.
  EXPECT_EQ(p->steps, (std::vector<int>{-1, -2147483647 - 1}));
  EXPECT_EQ(Read(*p, R"({"info":{"amountForBuy":-3000000000}})"),
            "info: amountForBuy: -3000000000 is out of range");
}
