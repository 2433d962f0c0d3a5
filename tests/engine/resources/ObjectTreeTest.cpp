/*
 * Checks the building of GameObject trees from JSON. ReadObjectTree turns a node and its children
 * into objects and lets an optional callback add components from a node's own keys. LoadTemplates
 * does this for a folder of assets through a reader function; an asset whose reader throws is
 * logged with its path and left out, while the others still load.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Scene.h"
#include "engine/json/JsonText.h"
#include "engine/platform/Folders.h"
#include "engine/resources/ObjectTree.h"
#include "engine/resources/Templates.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

// A parse failure is recorded against the running test, which then goes on with a null value
// instead of reading an empty result.
static nlohmann::ordered_json Parse(const char* text) {
  std::string error;
  auto json = ParseJsonText(text, &error);
  EXPECT_TRUE(json) << error;
  return json ? *json : nlohmann::ordered_json();
}

class Marker : public ComponentOf<Marker> {
 public:
  std::string label;
  void Reflect(FieldVisitor& v) override { v("label", label); }
};

TEST(ObjectTree, ReadsTheGenericFormat) {
  const auto json = Parse(R"({
    "tag": "Shelf", "layer": 5, "localPosition": [1, 2, 3], "localScale": {"x": 2, "y": 2},
    "children": [
      {"name": "Left", "active": false, "localEulerAngles": [0, 90, 0], "marker": "l"},
      {"children": [{"name": "Deep"}]}
    ]})");
  const auto tree =
      ReadObjectTree(json, "ShelfAsset", [](GameObject& o, const nlohmann::ordered_json& node) {
        // "marker" is no key of the generic format; the callback alone gives it a meaning.
        if (auto it = node.find("marker"); it != node.end())
          o.AddComponent<Marker>()->label = it->get<std::string>();
      });
  EXPECT_EQ(tree->name, "ShelfAsset") << "the root takes the asset's name";
  // The tree belongs to no scene; the returned pointer owns it.
  EXPECT_EQ(tree->scene(), nullptr);
  EXPECT_EQ(tree->tag, "Shelf");
  EXPECT_EQ(tree->layer, 5);
  EXPECT_EQ(tree->transform().localPosition(), Vector3(1, 2, 3));
  // A vector may also be an object with named parts; the z left out here becomes 0, not 1.
  EXPECT_EQ(tree->transform().localScale(), Vector3(2, 2, 0));
  ASSERT_EQ(tree->transform().childCount(), 2);
  GameObject* left = tree->transform().GetChild(0)->gameObject();
  EXPECT_EQ(left->name, "Left");
  EXPECT_FALSE(left->activeSelf());
  EXPECT_NEAR(left->transform().localEulerAngles().y, 90, 1e-3);
  ASSERT_NE(left->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(left->GetComponent<Marker>()->label, "l");
  // Only the root falls back to the asset's name; a child without one is called "GameObject".
  EXPECT_EQ(tree->transform().GetChild(1)->gameObject()->name, "GameObject");
  EXPECT_NE(tree->transform().Find("GameObject/Deep"), nullptr);
}

TEST(ObjectTree, WrongTypesSayWhere) {
  // The first child is valid, so the path in the message must carry the index of the second.
  const auto json = Parse(R"({"children": [{}, {"layer": "five"}]})");
  try {
    ReadObjectTree(json, "x");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "children[1].layer: expected a whole number from 0 to 31");
  }
  EXPECT_THROW(ReadObjectTree(Parse("[1]"), "x"), std::runtime_error);
  EXPECT_THROW(ReadObjectTree(Parse(R"({"localPosition": [1, 2]})"), "x"), std::runtime_error);
}

TEST_F(EngineFixture, LoadTemplatesAdoptsEachAssetAndSkipsRejectedOnes) {
  TempDir dir;
  const fs::path shelves = dir / "Resources/Shelves";
  fs::create_directories(shelves);
  std::ofstream(shelves / "a.json") << R"({"children": [{"name": "Slot"}]})";
  // A boolean is not taken as a number, so this asset is the rejected one.
  std::ofstream(shelves / "b.json") << R"({"layer": true})";
  std::ofstream(shelves / "c.json") << R"({"name": "Named"})";
  const Folders folders{dir / "data", dir.path()};
  std::vector<GameObject*> loaded;
  Scene& s = Load(
      [&](Scene& scene) { loaded = LoadTemplates(folders, "Shelves", scene, ObjectTreeReader()); });
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0]->name, "a");
  // A name inside the JSON goes before the file's name.
  EXPECT_EQ(loaded[1]->name, "Named");
  EXPECT_TRUE(log.Contains("Resources/Shelves/b.json: layer: expected a whole number"));
  EXPECT_EQ(s.Find("a"), nullptr) << "templates are outside the scene's tree";
  GameObject* copy = s.Instantiate(*loaded[0]);
  EXPECT_NE(copy->transform().Find("Slot"), nullptr);

  const auto throwing = [](std::string_view,
                           const nlohmann::ordered_json&) -> std::unique_ptr<GameObject> {
    throw std::runtime_error("not this one");
  };
  // Each file is tried on its own: the log line for c.json, the last of the three, shows that the
  // failures before it did not stop the load.
  EXPECT_TRUE(LoadTemplates(folders, "Shelves", s, throwing).empty());
  EXPECT_TRUE(log.Contains("Resources/Shelves/c.json: not this one"));
}
