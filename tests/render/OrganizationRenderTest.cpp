// The shop's organization cards and the organization view with its task rows, as a player sees
// them. The pictures stay in the build folder (tests/render/screenshots).
#include "engine/ui/RectTransform.h"
#include "render/RenderFixture.h"

static const Color kAccent1{0.357f, 0.906f, 0.769f, 1};  // #5BE7C4
static const Color kAccent2{1.0f, 0.373f, 0.635f, 1};    // #FF5FA2
static const Color kNight{0.106f, 0.071f, 0.149f, 1};    // #1B1226
static const Color kGold{1.0f, 0.784f, 0.239f, 1};       // #FFC83D

static bool IsLight(Color c) {
  return Brightness(c) > 0.75f;
}

static constexpr const char* kView = "Canvas/ShopPanel/OrganizationView";

TEST_F(RenderFixture, OrganizationCardsShowTheirPictures) {
  Start("contract_ready");
  PastLoading();
  Tap("ShopMenu");
  Wait(0.4);
  Frames(30);
  const Picture p = Shot("shop_organizations");
  const Rect liquid = BoxOf("Canvas/ShopPanel/LiquidOrganizations/Content/#1");
  const Rect vape = BoxOf("Canvas/ShopPanel/VapeOrganizations/Content/#1");
  // Cloud House and Vapor Guild, the second cards of their rows. Shown at nine times its own size:
  // about 200 canvas units wide.
  EXPECT_GT(liquid.width / PictureScale(), 150);
  EXPECT_GT(CountPixels(p, liquid, [](Color c) { return Distance(c, kAccent1) < 0.12f; }), 500);
  EXPECT_GT(CountPixels(p, vape, [](Color c) { return Distance(c, kAccent2) < 0.12f; }), 500);
}

TEST_F(RenderFixture, OrganizationViewShowsLogoDescriptionRowsAndContract) {
  Start("contract_ready");
  PastLoading();
  Tap("ShopMenu");
  Wait(0.4);
  Tap("Canvas/ShopPanel/LiquidOrganizations/Content/#1");
  Frames(30);
  const Picture met = Shot("organization_view_met");
  EXPECT_GT(CountPixels(met, BoxOf(std::string(kView) + "/Logo"),
                        [](Color c) { return Distance(c, kAccent1) < 0.12f; }),
            2000);
  EXPECT_GT(CountPixels(met, BoxOf(std::string(kView) + "/Description"), IsLight), 300);
  for (int i = 0; i < 3; ++i) {
    const std::string row = std::string(kView) + "/Tasks/#" + std::to_string(i);
    // Met: the icon's filled disc in the accent, and money and reputation still read in full.
    const Rect icon = BoxOf(row + "/Icon");
    EXPECT_GT(CountPixels(met, icon, [](Color c) { return Distance(c, kAccent1) < 0.12f; }),
              icon.width * icon.height / 3)
        << row;
  }
  EXPECT_GT(CountPixels(met, BoxOf(std::string(kView) + "/Tasks/#0/Amount"), IsLight), 60);
  EXPECT_GT(CountPixels(met, BoxOf(std::string(kView) + "/ContractButton/Label"),
                        [](Color c) { return Distance(c, kNight) < 0.15f; }),
            100);
  // The shop's back control gives way to the view's own.
  EXPECT_GT(CountPixels(met, BoxOf("Canvas/ShopPanel/OrganizationBackButton/Icon"), IsLight), 150);

  Tap("Canvas/ShopPanel/OrganizationBackButton");
  Tap("Canvas/ShopPanel/VapeOrganizations/Content/#1");
  Frames(30);
  const Picture open = Shot("organization_view_unmet");
  for (int i = 1; i < 3; ++i) {
    const std::string row = std::string(kView) + "/Tasks/#" + std::to_string(i);
    // Unmet: a light ring and glyph, no filled disc; the progress written beside it.
    EXPECT_LT(CountPixels(open, BoxOf(row + "/Icon"),
                          [](Color c) { return Distance(c, kAccent1) < 0.12f; }),
              50)
        << row;
    const Rect icon = BoxOf(row + "/Icon");
    EXPECT_GT(CountPixels(open, icon, IsLight), icon.width * icon.height / 10) << row;
    EXPECT_GT(CountPixels(open, BoxOf(row + "/Amount"), IsLight), 60) << row;
  }
  EXPECT_FALSE(ObjectAt(std::string(kView) + "/ContractButton")->activeSelf());
}

// Each card's name and status line are drawn beside its emblem: a ready contract in gold, a locked
// one in the pink of locked cards; after signing, the view marks it signed in the accent and lists
// what it opened where the rows stood.
TEST_F(RenderFixture, OrganizationCardsAndViewShowLockedReadyAndSigned) {
  Start("contract_ready");
  PastLoading();
  Tap("ShopMenu");
  Wait(0.4);
  Frames(30);
  const Picture cards = Shot("organization_cards_standing");
  const std::string ready = "Canvas/ShopPanel/LiquidOrganizations/Content/#1";  // Cloud House
  const std::string locked = "Canvas/ShopPanel/VapeOrganizations/Content/#1";   // Vapor Guild
  for (const std::string& card : {ready, locked})
    EXPECT_GT(CountPixels(cards, BoxOf(card + "/Name"), IsLight), 150) << card;
  EXPECT_GT(CountPixels(cards, BoxOf(ready + "/Status"),
                        [](Color c) { return Distance(c, kGold) < 0.15f; }),
            25);
  EXPECT_GT(CountPixels(cards, BoxOf(locked + "/Status"),
                        [](Color c) { return Distance(c, kAccent2) < 0.15f; }),
            25);
  // The name and status never draw over the emblem.
  const Rect emblem = BoxOf(ready + "/Emblem"), name = BoxOf(ready + "/Name");
  EXPECT_LE(emblem.xMax(), name.x + 1);

  Tap(locked);
  Frames(30);
  const Picture lockedView = Shot("organization_view_locked");
  EXPECT_GT(CountPixels(lockedView, BoxOf(std::string(kView) + "/Title"), IsLight), 300);
  EXPECT_FALSE(ObjectAt(std::string(kView) + "/Signed")->activeSelf());
  EXPECT_FALSE(ObjectAt(std::string(kView) + "/ContractButton")->activeSelf());
  Tap("Canvas/ShopPanel/OrganizationBackButton");

  Tap(ready);
  Frames(30);
  Shot("organization_view_ready");
  ASSERT_TRUE(ObjectAt(std::string(kView) + "/ContractButton")->activeSelf());
  Tap(std::string(kView) + "/ContractButton");
  Frames(100);  // past the line the signing shows over the shop
  const Picture signedView = Shot("organization_view_signed");
  EXPECT_GT(CountPixels(signedView, BoxOf(std::string(kView) + "/Signed/Mark"),
                        [](Color c) { return Distance(c, kAccent1) < 0.12f; }),
            300);
  EXPECT_GT(CountPixels(signedView, BoxOf(std::string(kView) + "/Signed/Products"), IsLight), 300);
  EXPECT_FALSE(ObjectAt(std::string(kView) + "/Tasks")->activeSelf());
  EXPECT_FALSE(ObjectAt(std::string(kView) + "/ContractButton")->activeSelf());
}
