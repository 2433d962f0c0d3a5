/*
 * Checks the real main scene for what small test scenes cannot show: whether shipped positions,
 * colliders and controls fit together on screen. Start loads the scene, fills the record and has
 * the catalogue place the products on the shelves. The tests then focus a shelf, by a tap or a
 * direct call, and look at what a ray or a pointer reaches. Focusing one shelf hides the other, so
 * a test must close the first before it can examine the second.
 */
#include <gtest/gtest.h>

#include "engine/picking/Physics.h"
#include "scenes/MainScene.h"
#include "shop/ShelfController.h"
#include "shop/ShowcaseFixture.h"
#include "state/Load.h"

// The main scene as the game builds it, from the shipped content, with full shelves.
class ShowcaseSceneTest : public ShowcaseFixture {
 protected:
  // Set in the constructor because the scene reads its content from this folder when Start loads
  // it.
  ShowcaseSceneTest() { folders.assetsPath = MISTMARKET_ASSETS; }

  ::Load& Start() {
    // Within the fixture the plain name Load means the inherited method, so the catalogue's type
    // is written ::Load.
    Scene& s = EngineFixture::Load(BuildMainScene, "MainScene");
    ::Load& catalogue = *s.FindObjectOfType<::Load>();
    SaveGame& record = catalogue.save->saveGames;
    for (std::size_t i = 0; i < catalogue.liquidParent.size(); ++i) {
      // The remainder repeats models when there are more slots than models: with 3 models, slot 4
      // takes model 1. The list of models must not be empty.
      record.liquids.emplace_back("l" + std::to_string(i),
                                  catalogue.liquidsResources[i % catalogue.liquidsResources.size()],
                                  1);
      // Vapes are counted by the liquid slots too, so both shelves are full only while they have
      // equally many slots.
      record.vapes.emplace_back("v" + std::to_string(i),
                                catalogue.vapesResources[i % catalogue.vapesResources.size()], 1);
    }
    // The record was filled directly, so the catalogue has to be told to put the copies into the
    // slots.
    catalogue.LoadLiquidOfSave();
    catalogue.LoadVapeOfSave();
    // The room as a player who has seen the tutorial finds it after the loading screen.
    s.Find("Canvas/LoadingScreen")->SetActive(false);
    s.Find("Canvas/Training")->SetActive(false);
    Frames(1);
    return catalogue;
  }

  // What each slot shows: the names of its children joined by "+", "-" for an empty slot.
  static std::vector<std::string> Shown(const std::vector<Ref<GameObject>>& slots) {
    std::vector<std::string> shown;
    for (GameObject* slot : slots) {
      std::string names;
      // An old copy left beside a new one would show up as two joined names, such as "A+A".
      for (const std::string& n : ChildNames(*slot)) names += (names.empty() ? "" : "+") + n;
      shown.push_back(names.empty() ? "-" : names);
    }
    return shown;
  }
  // Expects at least one slot, and slots that are direct children of the object with the
  // controller.
  static ShelfController& ShelfOf(const std::vector<Ref<GameObject>>& slots) {
    return *slots[0]->transform().parent()->gameObject()->GetComponent<ShelfController>();
  }
  // What a tap on the product standing in the slot would reach.
  GameObject* UnderTapOn(const GameObject& slot) const {
    // The slot's first child is the product, and the product's first child is its tap target; an
    // empty slot must not be passed in.
    const GameObject& select = *slot.transform().GetChild(0)->GetChild(0)->gameObject();
    const Vector2 p = PointOf(select);
    EXPECT_TRUE(p.x > 0 && p.x < 1080 && p.y > 0 && p.y < 1920)
        << slot.name << " is off the screen";
    RaycastHit hit;
    const Scene& s = *engine->scene();
    // Casts the ray a tap at this point would send, so whatever lies in front of the product is
    // found instead of it.
    if (!Physics::Raycast(s, Camera::main(s)->ScreenPointToRay(p), Physics::kInfinity,
                          LayerMask::kDefaultRaycastLayers, &hit)) {
      return nullptr;
    }
    return hit.gameObject();
  }
};

TEST_F(ShowcaseSceneTest, EveryProductIsOnScreenAndTappableOnlyOnceItsShelfIsFocused) {
  ::Load& catalogue = Start();
  for (const std::vector<Ref<GameObject>>* slots :
       {&catalogue.liquidParent, &catalogue.vapeParent}) {
    ShelfController& shelf = ShelfOf(*slots);
    // Before focusing, the shelf's own collider catches the ray in front of every product.
    for (GameObject* slot : *slots) EXPECT_EQ(UnderTapOn(*slot), shelf.gameObject()) << slot->name;
    shelf.CheckClickShelf(false);
    for (GameObject* slot : *slots) {
      EXPECT_EQ(UnderTapOn(*slot), slot->transform().GetChild(0)->GetChild(0)->gameObject())
          << slot->name;
    }
    // Needed before the next round, since the other shelf is hidden while this one is focused.
    shelf.CloseShelf();
  }
}

TEST_F(ShowcaseSceneTest, TheInspectedProductStandsInViewAndClearOfTheControls) {
  ::Load& catalogue = Start();
  ShelfController& shelf = ShelfOf(catalogue.liquidParent);
  Tap(*shelf.gameObject());
  Tap(*catalogue.liquidParent[2]->transform().GetChild(0)->GetChild(0)->gameObject());
  GameObject& stage = *engine->scene()->FindWithTag("ParentPlatform");
  // The platform's fixed child plus the inspected copy, which is therefore child 1 below.
  ASSERT_EQ(stage.transform().childCount(), 2);
  const Vector2 p = PointOf(*stage.transform().GetChild(1)->GetChild(0)->gameObject());
  EXPECT_TRUE(p.x > 0 && p.x < 1080 && p.y > 0 && p.y < 1920);
  // Being on screen is not enough: a control lying over this point would take the drag.
  EXPECT_FALSE(engine->scene()->PointerBlockedAt(p));
  // A drag on it turns it.
  const Quaternion before = stage.transform().GetChild(1)->rotation();
  Press(p);
  Move(p + Vector2{0, 10});
  Release(p + Vector2{0, 10});
  EXPECT_NE(stage.transform().GetChild(1)->rotation(), before);
}

TEST_F(ShowcaseSceneTest, AShelfRebuiltWhileHiddenShowsOneCopyPerSlotAgain) {
  ::Load& catalogue = Start();
  ShelfController& liquids = ShelfOf(catalogue.liquidParent);
  liquids.CheckClickShelf(false);
  // Makes sure of the premise: the vape shelf must be hidden when it is rebuilt.
  ASSERT_FALSE(ShelfOf(catalogue.vapeParent).gameObject()->activeSelf());
  // A vape sells while the liquid shelf is focused.
  auto& vapes = catalogue.save->saveGames.vapes;
  vapes.erase(vapes.begin());
  catalogue.LoadVapeOfSave();
  // Lets the replaced copies be destroyed before the slots are read.
  Frames(1);
  liquids.CloseShelf();
  std::vector<std::string> shown = Shown(catalogue.vapeParent);
  std::vector<std::string> stock;
  for (const Vape& v : vapes) stock.push_back(v.vapeName);
  // One sale leaves one entry fewer than slots, so the rest move up and the last slot is empty: X,
  // Y, Z becomes Y, Z, "-".
  stock.push_back("-");
  EXPECT_EQ(shown, stock);
}
