/*
 * Loads the shipped counter figures and seller cards as objects and matches them by their
 * CharacterInfo key, with the English texts as a third list. Figures and texts are collected
 * first, then each card is checked against both. The counts at the end close the match from the
 * other side.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Folders.h"
#include "engine/resources/ComponentTree.h"
#include "engine/resources/Templates.h"
#include "frontend/LocalizationJson.h"
#include "scenes/ContentTypes.h"
#include "sellers/CharacterAnimation.h"
#include "sellers/CharacterInfo.h"
#include "support/EngineFixture.h"

class SellerContentTest : public EngineFixture {
 protected:
  std::vector<GameObject*> Models(const char* folder) {
    Folders folders;
    folders.assetsPath = MISTMARKET_ASSETS;
    return LoadTemplates(folders, folder, scene, ComponentTreeReader(ContentTypes()));
  }
  // The initializer loads an empty scene once the base fixture is built and before a test body
  // runs; Models loads its objects into it.
  Scene& scene = Load([](Scene&) {});
};

// The shipped sellers: each card's seller has a figure for the counter with the six parts the
// animation drives, a price, a picture and its text in the English table (which every other table
// matches, LanguageTablesTest).
TEST_F(SellerContentTest, EverySellerHasAFigureWithItsPartsAPictureAndAText) {
  std::map<std::string, const GameObject*> figures;
  for (const GameObject* figure : Models("MainSckins")) {
    figures[figure->GetComponent<CharacterInfo>()->key] = figure;
  }
  const auto path = std::filesystem::path(MISTMARKET_ASSETS) / "Languages" / "en_US.json";
  std::set<std::string> english;
  for (const LocalizationItem& item :
       ParseLocalizationData(ReadWholeFile(path).value(), path.string()).items) {
    english.insert(item.key);
  }

  std::set<std::string> keys;
  for (const GameObject* model : Models("Skins")) {
    const auto* info = model->GetComponent<CharacterInfo>();
    ASSERT_TRUE(info) << model->name;
    keys.insert(info->key);
    EXPECT_FALSE(info->panel.empty()) << info->key;
    EXPECT_GE(info->amount, 0) << info->key;
    EXPECT_TRUE(english.count(info->key)) << info->key;
    // For a key without a figure, operator[] adds a null entry. The assertion on animation then
    // ends the test before the extra entry can reach the count at the end.
    const GameObject* figure = figures[info->key];
    const auto* animation = figure ? figure->GetComponent<CharacterAnimation>() : nullptr;
    ASSERT_TRUE(animation) << "no animated figure for " << info->key;
    // Each part is the figure's own and shows something.
    for (const GameObject* part :
         {animation->body.get(), animation->leftHand.get(), animation->rightHand.get(),
          animation->head.get(), animation->leftEye.get(), animation->rightEye.get()}) {
      ASSERT_TRUE(part) << info->key;
      // Catches a part reference that points outside this figure, which a null check alone would
      // let through.
      EXPECT_TRUE(part->transform().IsChildOf(figure->transform())) << part->name;
      EXPECT_GT(part->transform().childCount(), 0) << part->name;
    }
  }
  EXPECT_TRUE(keys.count("HeroDescription_Alex") && keys.count("HeroDescription_Bryan"));
  // Each card has found a figure by now, so equal counts mean that no figure is left without a
  // card; four figures for three keys would fail.
  EXPECT_EQ(keys.size(), figures.size());
}
