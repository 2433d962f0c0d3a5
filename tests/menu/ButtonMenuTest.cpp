/*
 * Drives the menu objects of the main scene through their mouse handlers and the panels through
 * their buttons, and checks light, visibility, position and click sounds. Opening a panel plays
 * the click, so the play count also tells whether a tap got through. The shop and play mode panels
 * slide between kClosedPosition and kOpenPosition and are hidden only after the slide out, while
 * the settings appear and vanish without moving. The tests advance scene time between a tap and
 * the check of its result.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "menu/ButtonMenu.h"
#include "menu/MenuSceneFixture.h"

class ButtonMenuTest : public MenuSceneFixture {
 protected:
  ButtonMenu& Menu(const char* name) { return *At(name).GetComponent<ButtonMenu>(); }
  // The highlight is the material's emission keyword, read from the object's own renderer.
  bool Lit(const char* name) {
    return At(name).GetComponent<MeshRenderer>()->material.IsKeywordEnabled("_EMISSION");
  }
  bool Shown(const char* path) { return At(path).activeSelf(); }
  int Clicks() { return tp.headless.audio().PlayCount("ClickButton"); }
};

// Which shown panel keeps a menu object from lighting up and from opening its panel.
TEST_F(ButtonMenuTest, PanelsInTheWaySuppressTheHighlightAndTheTap) {
  const struct {
    const char* panel;  // shown over the room, or none
    bool lights;
    bool opens;
  } cases[] = {
      {nullptr, true, true},
      {"EventCanvas/EventPanel", false, false},
      {"Canvas/ShopPanel", false, false},
      {"Canvas/SettingPanel", false, false},
      {"Canvas/PlayModePanel", false, false},
      {"Canvas/LanguagePanel", true, false},
      {"Canvas/LoadingScreen", true, false},
  };
  for (const auto& c : cases) {
    StartPastLoading();
    if (c.panel) At(c.panel).SetActive(true);
    ButtonMenu& settings = Menu("SettingsMenu");
    settings.OnMouseEnter();
    EXPECT_EQ(Lit("SettingsMenu"), c.lights) << (c.panel ? c.panel : "nothing");
    settings.OnMouseExit();
    EXPECT_FALSE(Lit("SettingsMenu")) << "leaving always puts the light out";

    // OpenPanel always plays the click, so a silent tap opened nothing.
    settings.OnMouseUpAsButton();
    EXPECT_EQ(Clicks(), c.opens ? 1 : 0) << (c.panel ? c.panel : "nothing");
    // The play count belongs to the test platform, which outlives the scene, so starting the scene
    // again in the next pass would not reset it.
    tp.headless.audio().Clear();
  }
}

TEST_F(ButtonMenuTest, TheShopSlidesInAndOutAndOnlyThenHides) {
  StartPastLoading();
  EXPECT_EQ(PositionOf("Canvas/ShopPanel"), ButtonMenu::kClosedPosition) << "waits at the left";
  Menu("ShopMenu").OnMouseUpAsButton();
  EXPECT_TRUE(Shown("Canvas/ShopPanel")) << "shown as the slide starts";
  EXPECT_EQ(Clicks(), 1);
  // Half way through: after 0.2 s the panel must be strictly between its two ends, and after 0.4 s
  // exactly at the open one.
  Seconds(0.2);
  EXPECT_GT(PositionOf("Canvas/ShopPanel").x, -1140);
  EXPECT_LT(PositionOf("Canvas/ShopPanel").x, 0);
  Seconds(0.2);
  EXPECT_EQ(PositionOf("Canvas/ShopPanel"), ButtonMenu::kOpenPosition);
  GameObject& cards = At("Canvas/ShopPanel/Liquids/Content");
  ASSERT_GT(cards.transform().childCount(), 0) << "the shop built its cards";

  At("Canvas/ShopPanel/BackButton").GetComponent<Button>()->Tap();
  Seconds(0.2);
  EXPECT_TRUE(Shown("Canvas/ShopPanel")) << "still sliding out";
  const int built = cards.transform().childCount();
  EXPECT_GT(built, 0) << "the rows stay filled while the player watches the shop go";
  // The slide out is half done here. The panel is still active, and that alone is enough to block
  // the tap.
  Menu("PlayMenu").OnMouseUpAsButton();
  EXPECT_FALSE(Shown("Canvas/PlayModePanel")) << "a sliding panel counts as shown";
  Seconds(0.2);
  EXPECT_EQ(PositionOf("Canvas/ShopPanel"), ButtonMenu::kClosedPosition);
  EXPECT_FALSE(Shown("Canvas/ShopPanel"));
  // Time advances in frames of 1/60 s, so this runs two of them: the cards are cleared shortly
  // after the panel hides, not necessarily in the same frame.
  Seconds(0.02);
  EXPECT_EQ(cards.transform().childCount(), 0) << "its cards go once it is out of sight";
}

TEST_F(ButtonMenuTest, PlayModeSlidesAndSettingsShowAtOnce) {
  StartPastLoading();
  Menu("PlayMenu").OnMouseUpAsButton();
  Seconds(0.4);
  EXPECT_EQ(PositionOf("Canvas/PlayModePanel"), ButtonMenu::kOpenPosition);
  At("Canvas/PlayModePanel/BackButton").GetComponent<Button>()->Tap();
  Seconds(0.4);
  EXPECT_FALSE(Shown("Canvas/PlayModePanel"));

  // The settings do not wait at kClosedPosition, so their place is compared with where they were
  // before the tap.
  const Vector2 before = PositionOf("Canvas/SettingPanel");
  Menu("SettingsMenu").OnMouseUpAsButton();
  EXPECT_TRUE(Shown("Canvas/SettingPanel"));
  EXPECT_EQ(PositionOf("Canvas/SettingPanel"), before) << "no movement";
  At("Canvas/SettingPanel/Window/CloseButton").GetComponent<Button>()->Tap();
  EXPECT_FALSE(Shown("Canvas/SettingPanel")) << "hidden at once";
}

TEST_F(ButtonMenuTest, NamesOnBackAndSlideAnimationDoNotKnowChangeNothing) {
  StartPastLoading();
  ButtonMenu& menu = Menu("ShopMenu");
  // Called directly, these skip the check for panels in the way, so the shop and play mode panels
  // can both be open at once.
  menu.OnOpenShop();
  menu.OnOpenPlayMode();
  At("Canvas/SettingPanel").SetActive(true);
  Seconds(0.4);
  // Drops what the set-up logged, so that an empty log at the end means the unknown names passed
  // without a message.
  tp.log().TakeNew();
  // Names are matched exactly, case included: "settings" and "playMode" are near misses that must
  // close nothing.
  for (const char* name : {"back", "", "Shop", "settings", "playMode"}) menu.OnBack(name);
  for (const char* name : {"Back", "", "setting", "playMode"}) {
    menu.SlideAnimation(&At("Canvas/ShopPanel"), name);
  }
  // Longer than the 0.4 s a slide needs, so a movement started by mistake would have finished and
  // would show.
  Seconds(0.5);
  for (const char* panel : {"Canvas/ShopPanel", "Canvas/PlayModePanel", "Canvas/SettingPanel"}) {
    EXPECT_TRUE(Shown(panel)) << panel;
  }
  EXPECT_EQ(PositionOf("Canvas/ShopPanel"), ButtonMenu::kOpenPosition);
  EXPECT_TRUE(tp.log().TakeNew().empty());
}

TEST_F(ButtonMenuTest, ButtonsActiveAtTheStartPlayTheClickOthersDoNot) {
  StartPastLoading();
  At("Canvas/LanguageButton").GetComponent<Button>()->Tap();
  // The count follows the number of menu objects in the scene: each adds its own listener, so
  // adding or removing one changes the 3.
  EXPECT_EQ(Clicks(), 3) << "each of the three menu objects hooked the button";
  tp.headless.audio().Clear();
  At("Canvas/ShopPanel/BackButton").GetComponent<Button>()->Tap();
  EXPECT_EQ(Clicks(), 0) << "on a panel hidden at the start";
}
