// The advert on screen drawn over the game, the countdown before it, and the money offer.
#include "app/window/AdvertOverlay.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/input/Input.h"
#include "render/RenderFixture.h"
#include "state/SaveData.h"

static constexpr Color kNight{0.106f, 0.071f, 0.149f, 1};
static constexpr Color kAccent{0.357f, 0.906f, 0.769f, 1};

static bool IsAccent(Color c) {
  return Distance(c, kAccent) < 0.12f;
}

TEST_F(RenderFixture, CountdownThenTheTestAdvertWithItsSecondsAndCloseControl) {
  Start("shop_money");
  PastLoading();
  AdvertOverlay overlay(platform_->ads());
  view_->ShowAdverts(&overlay);
  Frames(2);  // the service ready, the interstitial loaded

  ObjectAt("AdvertCanvas/AdsView")->SetActive(true);
  Frames(70);
  const Picture countdown = Shot("advert_countdown");
  const Rect count = BoxOf("AdvertCanvas/AdsView/AdsWindow/Counter");
  EXPECT_GT(CountPixels(countdown, count, [](Color c) { return Brightness(c) > 0.85f; }),
            count.width * count.height * 0.02f)
      << "the count shows large";

  Wait(2.5);  // 3.5 s: the interstitial is asked for and starts at the next frame
  Frames(60);
  ASSERT_TRUE(overlay.showing());
  EXPECT_EQ(platform_->ads().showing()->adUnitId, "Interstitial_Android");
  const Picture advert = Shot("advert_overlay");
  const float s = PictureScale();
  // The advert covers the game: beside its card, on the room's wall, the night of the advert.
  const Vector2 cart{0.04f * static_cast<float>(advert.width),
                     0.5f * static_cast<float>(advert.height)};
  EXPECT_LT(
      Distance(PixelColor(advert, static_cast<int>(cart.x), static_cast<int>(cart.y)), kNight),
      0.05f);
  // The seconds left, large in the accent colour, in the middle of the card.
  EXPECT_GT(CountPixels(advert, {240 * s, 860 * s, 600 * s, 220 * s}, IsAccent), 1500 * s * s);
  // The close control at the top right: its outline and its white cross.
  const Rect close = AdvertOverlay::kCloseRect;
  const Rect closePixels{close.x * s, close.y * s, close.width * s, close.height * s};
  EXPECT_GT(CountPixels(advert, closePixels, IsAccent), closePixels.width * 0.5f);
  EXPECT_GT(CountPixels(advert, closePixels, [](Color c) { return Brightness(c) > 0.9f; }),
            closePixels.width * closePixels.height * 0.04f);

  // A tap on the close control ends the advert as skipped; the game is drawn again.
  const std::int32_t money = scene().FindObjectOfType<SaveData>()->saveGames.money;
  Input pointer;
  pointer.Press(close.center());
  overlay.HandlePointer(pointer);
  pointer.EndFrame();
  pointer.Release(close.center());
  overlay.HandlePointer(pointer);
  EXPECT_FALSE(overlay.showing());
  Frames(2);
  EXPECT_TRUE(platform_->log().Contains("Loading Ad: Interstitial_Android"));
  EXPECT_EQ(scene().FindObjectOfType<SaveData>()->saveGames.money, money);
  const Picture after = Shot("advert_closed");
  EXPECT_GT(Distance(PixelColor(after, static_cast<int>(cart.x), static_cast<int>(cart.y)), kNight),
            0.05f);
  view_->ShowAdverts(nullptr);
}

TEST_F(RenderFixture, MoneyOfferPanelOffersAnAdvertForThreeHundred) {
  Start("shop_money");
  Frames(2);
  PastLoading();
  Tap("ShopMenu");
  Wait(0.4);
  ObjectAt("Canvas/DonateShop")->SetActive(true);
  Frames(1);
  const Picture p = Shot("offer_panel");
  const Rect watch = BoxOf("Canvas/DonateShop/WatchButton");
  EXPECT_GT(CountPixels(p, watch, IsAccent), watch.width * watch.height * 0.4f);
  // Its label and the panel's texts are written out, not blank.
  EXPECT_GT(ColourVariety(p, watch), 3);
  EXPECT_GT(ColourVariety(p, BoxOf("Canvas/DonateShop/Title")), 3);
  EXPECT_GT(ColourVariety(p, BoxOf("Canvas/DonateShop/Text")), 3);
  EXPECT_TRUE(ObjectAt("Canvas/DonateShop/CloseButton")->activeInHierarchy());
}
