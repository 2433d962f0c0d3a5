// The shop's price pills as money comes and goes: a price the player cannot pay shows in the
// negative colour on a dimmed pill, one that can be paid on the bright accent pill.
#include "render/RenderFixture.h"
#include "state/SaveData.h"

static constexpr Color kAccent{0.357f, 0.906f, 0.769f, 1};

static bool IsAccent(Color c) {
  return Distance(c, kAccent) < 0.12f;
}
// The negative colour, or its edge blended over the pill.
static bool IsNegative(Color c) {
  return c.r > 0.5f && c.r > c.g + 0.2f && c.r > c.b + 0.2f;
}

TEST_F(RenderFixture, ShopPricesShowWhetherTheMoneyCoversThem) {
  Start("shop_money");
  PastLoading();
  Tap("ShopMenu");
  Wait(0.4);
  Frames(30);
  SaveGame& record = scene().FindObjectOfType<SaveData>()->saveGames;
  // Berry Mix and Mango Ice need no contract: their pills are shown.
  const char* kPills[] = {"Canvas/ShopPanel/Liquids/Content/#0/NotBlock/BuyButton",
                          "Canvas/ShopPanel/Liquids/Content/#1/NotBlock/BuyButton"};

  record.money = 0;
  Frames(1);
  const Picture poor = Shot("shop_no_money");
  for (const char* pill : kPills) {
    const Rect box = BoxOf(pill);
    const Rect price = BoxOf(std::string(pill) + "/Price");
    EXPECT_GT(CountPixels(poor, price, IsNegative), 10) << pill << ": the price in red";
    EXPECT_LT(CountPixels(poor, box, IsAccent), box.width * box.height * 0.05f)
        << pill << ": the pill dimmed";
  }

  record.money = 100000;
  Frames(1);
  const Picture rich = Shot("shop_with_money");
  for (const char* pill : kPills) {
    const Rect box = BoxOf(pill);
    const Rect price = BoxOf(std::string(pill) + "/Price");
    EXPECT_EQ(CountPixels(rich, price, IsNegative), 0) << pill;
    EXPECT_GT(CountPixels(rich, box, IsAccent), box.width * box.height * 0.4f)
        << pill << ": the bright accent pill";
  }
}
