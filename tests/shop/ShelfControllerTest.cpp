/*
 * Checks how a shelf reacts to taps, to closing and to clearing, in a small scene where it stands
 * in front of the camera. A test first calls Start, which loads the scene and returns its
 * controller. Tap then sends a press and a release through the engine's input, while CloseShelf
 * and ClearItem are called directly. Look turns the controller's fields into a five-letter string,
 * so that one comparison covers the whole visible state.
 */
#include <gtest/gtest.h>

#include "shop/ShelfController.h"
#include "shop/ShowcaseFixture.h"

// One shelf in front of the camera that hides "Room" while it is focused, its hidden light and
// controls, six closed panels and the inspection platform.
class ShelfControllerTest : public ShowcaseFixture {
 protected:
  ShelfController& Start(bool hidesRoom = true) {
    Scene& s = Load([this, hidesRoom](Scene& sc) {
      World(sc);
      GameObject* room = sc.CreateObject("Room");
      GameObject* shelf = sc.CreateObject("Shelf");
      shelf->transform().SetLocalPosition({0, 0, 5});
      shelf->AddComponent<BoxCollider>()->size = {3, 1, 1};
      auto* c = shelf->AddComponent<ShelfController>();
      // Without a room the array stays empty, which is the case of a shelf that hides nothing.
      if (hidesRoom) c->objArray = {room};
      // Each reference gets an object of its own, so opening one panel later leaves the others
      // closed.
      Ref<GameObject>* hidden[] = {&c->gameObjectLight, &c->closeButton,  &c->clearItem,
                                   &c->eventPanel,      &c->shopPanel,    &c->localizationPanel,
                                   &c->loadingScreen,   &c->settingPanel, &c->playModePanel};
      for (Ref<GameObject>* member : hidden) {
        *member = sc.CreateObject("Hidden");
        (*member)->SetActive(false);
      }
      c->parentGameObject = InspectionPlatform(sc, {0, 0, 20});
    });
    return *s.FindObjectOfType<ShelfController>();
  }

  // Room hidden, light, close and clear shown, collider on: "FLCXB" with lower case for off.
  static std::string Look(const ShelfController& c) {
    std::string look;
    // The empty check comes first because index 0 does not exist on a shelf that hides nothing;
    // such a shelf reads 'r' in every state.
    look += c.objArray.empty() || c.objArray[0]->activeSelf() ? 'r' : 'F';
    look += c.gameObjectLight->activeSelf() ? 'L' : 'l';
    look += c.closeButton->activeSelf() ? 'C' : 'c';
    look += c.clearItem->activeSelf() ? 'X' : 'x';
    look += c.boxCollider && c.boxCollider->enabled() ? 'B' : 'b';
    return look;
  }
};

TEST_F(ShelfControllerTest, TapFocusesTheShelfAndCloseReturnsToTheRoomView) {
  ShelfController& shelf = Start();
  // Start never assigns this field, so the controller has to find the collider on its own object.
  EXPECT_EQ(shelf.boxCollider, shelf.gameObject()->GetComponent<BoxCollider>());
  EXPECT_EQ(Look(shelf), "rlcxB");
  Tap(*shelf.gameObject());
  EXPECT_EQ(Look(shelf), "FLCXb");
  // Its collider is off now: a second tap goes through to whatever stands behind it.
  Tap(*shelf.gameObject());
  EXPECT_EQ(Look(shelf), "FLCXb");
  shelf.CloseShelf();
  EXPECT_EQ(Look(shelf), "rlcxB");
}

TEST_F(ShelfControllerTest, TapIsIgnoredWhileAnyPanelIsOpen) {
  ShelfController& shelf = Start();
  // Pointers to members let one loop open each panel in turn on the same controller.
  Ref<GameObject> ShelfController::*panels[] = {
      &ShelfController::eventPanel,        &ShelfController::shopPanel,
      &ShelfController::settingPanel,      &ShelfController::playModePanel,
      &ShelfController::localizationPanel, &ShelfController::loadingScreen};
  for (Ref<GameObject> ShelfController::*panel : panels) {
    (shelf.*panel)->SetActive(true);
    Tap(*shelf.gameObject());
    EXPECT_EQ(Look(shelf), "rlcxB");
    (shelf.*panel)->SetActive(false);
  }
  // With all panels closed the same tap works, which shows that the open panels were what held
  // back the earlier ones.
  Tap(*shelf.gameObject());
  EXPECT_EQ(Look(shelf), "FLCXb");
}

TEST_F(ShelfControllerTest, AShelfThatHidesNothingNeverChanges) {
  ShelfController& shelf = Start(false);
  Tap(*shelf.gameObject());
  // The first letter cannot change here, so the other four carry the proof.
  EXPECT_EQ(Look(shelf), "rlcxB");
}

TEST_F(ShelfControllerTest, ClearItemRemovesOnlyTheInspectedCopy) {
  ShelfController& shelf = Start();
  GameObject& stage = *shelf.parentGameObject;
  // Only the platform's own child: nothing goes.
  shelf.ClearItem();
  // Removal takes effect at the end of a frame, and ChildNames also lists children still waiting
  // to be destroyed.
  Frames(1);
  EXPECT_EQ(ChildNames(stage), (std::vector<std::string>{"Stand"}));

  // Added after "Stand", so the copy is child 1 and the platform's own child stays child 0.
  stage.CreateChild("Inspected");
  Tap(*shelf.gameObject());
  shelf.CloseShelf();
  Frames(1);
  EXPECT_EQ(ChildNames(stage), (std::vector<std::string>{"Stand"}));
  EXPECT_EQ(Look(shelf), "rlcxB");
}
