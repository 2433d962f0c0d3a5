/*
 * Writes small seller figures as content files, starts a scene with a CharacterView and reads back
 * what hangs under its stand. StartWith turns a list of keys and choices into a saved record and
 * loads a scene around it. The tests then compare the names, order, placement and layer of the
 * figures.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "sellers/CharacterInfo.h"
#include "sellers/CharacterView.h"
#include "state/CatalogueFixture.h"

// Shop-floor figures of three sellers: the two named keys of the placement table and another.
class CharacterViewTest : public CatalogueFixture {
 protected:
  CharacterViewTest() {
    for (const char* key : {"HeroDescription_Alex", "HeroDescription_Bryan", "Zed"}) {
      // Root and child both start on layer 3, so a test can tell a change of the root's layer from
      // a change of the whole figure's.
      Write(std::string("Resources/MainSckins/") + key + ".json",
            R"({"layer":3,"components":[{"type":"CharacterInfo","key":")" + std::string(key) +
                R"("}],"children":[{"name":"Head","layer":3}]})");
    }
  }

  // Each pair is a seller's key and whether it is chosen. The stand belongs to the scene loaded by
  // this call, so use the one from the latest call.
  GameObject* StartWith(const std::vector<std::pair<std::string, bool>>& entries) {
    SaveGame record;
    for (const auto& [key, chosen] : entries) {
      record.characterSaves.emplace_back(key);
      record.characterSaves.back().isSelect = chosen;
    }
    ForgetSavedGame();
    GameObject* stand = nullptr;
    EngineFixture::Load([&](Scene& s) {
      ::Load* catalogue = BuildCatalogue(s, record);
      stand = s.CreateObject("Stand");
      // The small scale makes local and world sizes differ: a figure at local scale 389 is 3.89 in
      // the world. The tests compare local values.
      stand->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
      auto* view = s.CreateObject("View")->AddComponent<CharacterView>();
      view->load = catalogue;
      view->parentMain = stand;
    });
    return stand;
  }
  static std::vector<std::string> Placed(const GameObject* stand) {
    std::vector<std::string> names;
    for (int i = 0; i < stand->transform().childCount(); ++i)
      names.push_back(stand->transform().GetChild(i)->gameObject()->name);
    return names;
  }
};

using Names = std::vector<std::string>;

TEST_F(CharacterViewTest, TheChosenBryanStandsAsTheTableSaysOnTheDefaultLayer) {
  const GameObject* stand =
      StartWith({{"HeroDescription_Alex", false}, {"HeroDescription_Bryan", true}});
  ASSERT_EQ(Placed(stand), (Names{"HeroDescription_Bryan"}));
  const GameObject* bryan = stand->transform().GetChild(0)->gameObject();
  EXPECT_EQ(bryan->transform().localPosition(), (Vector3{0, 0, 34.6f}));
  EXPECT_EQ(bryan->transform().localScale(), (Vector3{389, 389, 389}));
  EXPECT_EQ(bryan->transform().localRotation(), QuaternionIdentity());
  EXPECT_EQ(bryan->layer, LayerMask::kDefault);
  EXPECT_EQ(bryan->transform().GetChild(0)->gameObject()->layer, 3) << "only the root's layer";
}

TEST_F(CharacterViewTest, PlacesEveryChosenEntryByItsKeyAndNothingForTheRest) {
  struct Case {
    std::vector<std::pair<std::string, bool>> entries;
    Names placed;
  };
  // In turn: an empty record, an entry not chosen, a chosen key without a figure, and two chosen
  // ones. The last case lists Zed first to show that figures follow the record's order, not the
  // alphabet.
  for (const Case& c : {
           Case{{}, {}},
           Case{{{"HeroDescription_Alex", false}}, {}},
           Case{{{"Missing", true}}, {}},
           Case{{{"Zed", true}, {"HeroDescription_Alex", true}}, {"Zed", "HeroDescription_Alex"}},
       }) {
    const GameObject* stand = StartWith(c.entries);
    EXPECT_EQ(Placed(stand), c.placed);
    for (int i = 0; i < stand->transform().childCount(); ++i) {
      const Transform& t = *stand->transform().GetChild(i);
      // Alex has a placement of his own, while Zed shows what a key outside the table gets: no
      // offset and a scale of 389.
      const bool alex = t.gameObject()->name == "HeroDescription_Alex";
      EXPECT_EQ(t.localPosition(), alex ? Vector3(0.6f, 21.7f, 0) : Vector3(0, 0, 0));
      EXPECT_EQ(t.localScale().x, alex ? 1 : 389);
    }
  }
}
