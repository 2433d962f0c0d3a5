// The room on every portrait shape from 3:4 to 9:21, with both shelves full: the picture fills
// the window (no bars), and every product on a slot is whole on the screen, under the display and
// clear of the seller, the menu objects and the stand.
#include <string>
#include <vector>

#include "app/ScreenBounds.h"
#include "art/meshes/GameMeshes.h"
#include "render/RenderFixture.h"
#include "shop/CardInfo.h"
#include "shop/ItemView.h"
#include "state/Load.h"
#include "state/SaveData.h"

struct PhoneShape {
  const char* name;
  int width, height;  // the window, in pixels (half a phone's, to keep software drawing quick)
};

class PhoneShapesRenderTest : public RenderFixture,
                              public ::testing::WithParamInterface<PhoneShape> {
 protected:
  PhoneShapesRenderTest() { windowSize_ = {GetParam().width, GetParam().height}; }

  std::optional<Rect> ScreenRect(const std::string& path) {
    GameObject* o = ObjectAt(path);
    EXPECT_TRUE(o) << path;
    if (!o) return std::nullopt;
    return ScreenBoundsOf(*o, [](std::string_view mesh) -> std::optional<MeshBox> {
      const std::optional<MeshData> data = ShapeNamed(mesh);
      if (!data || data->vertices.empty()) return std::nullopt;
      MeshBox box{data->vertices[0].position, data->vertices[0].position};
      for (const LitVertex& v : data->vertices) {
        box.min = glm::min(box.min, v.position);
        box.max = glm::max(box.max, v.position);
      }
      return box;
    });
  }
};

static bool Overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

static std::string RectText(const Rect& r) {
  return "[" + std::to_string(r.xMin()) + ", " + std::to_string(r.yMin()) + ", " +
         std::to_string(r.xMax()) + ", " + std::to_string(r.yMax()) + "]";
}

TEST_P(PhoneShapesRenderTest, TwoFullShelvesAreWholeAndUncoveredAndTheScreenHasNoBars) {
  Start("stocked_seller");
  // Six of each: the save's stock, filled up.
  SaveData& store = *scene().FindObjectOfType<SaveData>();
  Load& catalogue = *scene().FindObjectOfType<Load>();
  const char* vapes[] = {"PodMini", "BoxMod", "PodNova"};
  for (std::size_t i = store.saveGames.vapes.size(); i < 6; ++i)
    store.saveGames.vapes.emplace_back("v" + std::to_string(i), vapes[i % 3], 100);
  for (std::size_t i = store.saveGames.liquids.size(); i < 6; ++i)
    store.saveGames.liquids.emplace_back("l" + std::to_string(i), "MangoIce", 100);
  catalogue.LoadVapeOfSave();
  catalogue.LoadLiquidOfSave();
  PastLoading();
  const Picture room = Shot(std::string("phone_room_") + GetParam().name);

  // No bars: the screen is the window's shape and the picture all of it.
  const Rect screen{0, 0, static_cast<float>(engine_->screenWidth()),
                    static_cast<float>(engine_->screenHeight())};
  EXPECT_EQ(room.width, GetParam().width);
  EXPECT_EQ(room.height, GetParam().height);

  std::vector<std::pair<std::string, Rect>> covers;
  for (const char* path :
       {"SellerStand", "ShopMenu", "PlayMenu", "SettingsMenu", "InspectionPlatform",
        "Canvas/Display/MoneyFrame", "Canvas/Display/ReputationFrame", "Canvas/LanguageButton"}) {
    if (const std::optional<Rect> r = ScreenRect(path)) covers.emplace_back(path, *r);
  }
  ASSERT_EQ(covers.size(), 8u) << "each of them is on the screen";
  for (const char* shelf : {"LiquidShelf/LiquidSlot", "VapeShelf/VapeSlot"}) {
    for (int slot = 0; slot < 6; ++slot) {
      const std::string path = shelf + std::to_string(slot) + "/#0";
      const std::optional<Rect> product = ScreenRect(path);
      ASSERT_TRUE(product) << path << " is on the screen";
      // Whole: not cut by the screen's edges (the bounds are clipped to them).
      EXPECT_GT(product->xMin(), screen.xMin()) << path;
      EXPECT_LT(product->xMax(), screen.xMax()) << path;
      EXPECT_GT(product->yMin(), screen.yMin()) << path;
      EXPECT_LT(product->yMax(), screen.yMax()) << path;
      for (const auto& [name, cover] : covers) {
        EXPECT_FALSE(Overlap(*product, cover))
            << path << " " << RectText(*product) << " is covered by " << name << " "
            << RectText(cover);
      }
    }
  }
}

// The shop's 3D view covers the whole shop panel, however tall the screen makes it, and goes
// with the view.
TEST_P(PhoneShapesRenderTest, TheProductViewCoversTheWholeShopPanel) {
  Start("shop_money");
  PastLoading();
  Tap("ShopMenu");
  Wait(0.4);
  CardInfo& card = *scene().FindObjectOfType<CardInfo>();
  card.OnViewItem();
  Frames(1);
  const std::optional<Rect> panel = ScreenRect("Canvas/ShopPanel");
  const std::optional<Rect> cover = ScreenRect("Canvas/ShopPanel/ItemViewCover");
  ASSERT_TRUE(panel && cover);
  EXPECT_NEAR(cover->yMin(), panel->yMin(), 1) << RectText(*cover) << " in " << RectText(*panel);
  EXPECT_NEAR(cover->yMax(), panel->yMax(), 1) << RectText(*cover) << " in " << RectText(*panel);
  card.itemView->GetComponent<ItemView>()->OnCloseView();
  Frames(1);
  EXPECT_FALSE(ObjectAt("Canvas/ShopPanel/ItemViewCover")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Portrait, PhoneShapesRenderTest,
                         ::testing::Values(PhoneShape{"9x16", 540, 960},
                                           PhoneShape{"9x19_5", 540, 1170},
                                           PhoneShape{"9x21", 540, 1260},
                                           PhoneShape{"3x4", 540, 720}),
                         [](const ::testing::TestParamInfo<PhoneShape>& shape) {
                           return std::string(shape.param.name);
                         });
