// The game's screens as a player sees them, drawn by the software GL and checked for what must
// be on them. The pictures stay in the build folder (tests/render/screenshots).
#include "engine/graphics/MeshRenderer.h"
#include "engine/picking/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/RenderFixture.h"
#include "render/SceneRenderer.h"

static const Color kMoney{1.0f, 0.784f, 0.239f, 1};      // #FFC83D
static const Color kAccent1{0.357f, 0.906f, 0.769f, 1};  // #5BE7C4
static const Color kNight{0.106f, 0.071f, 0.149f, 1};    // #1B1226

static bool IsLight(Color c) {
  return Brightness(c) > 0.75f;
}

TEST_F(RenderFixture, MainSceneShowsTheDisplayWithItsIconsAndNumbers) {
  Start("shop_money");
  PastLoading();
  Frames(2);
  const Picture p = Shot("main_scene");
  ASSERT_EQ(p.width * 16, p.height * 9);
  // The letterboxed screen is the night outside what the room and the UI cover.
  EXPECT_LT(Distance(PixelColor(p, 2, p.height / 2), kNight), 0.2f);
  // The coin stands where the money icon is; the money's digits are light on the dark pill.
  const auto money = [](Color c) { return Distance(c, kMoney) < 0.12f; };
  EXPECT_GT(CountPixels(p, BoxOf("Canvas/Display/MoneyFrame/MoneyIcon"), money), 200);
  EXPECT_GT(CountPixels(p, BoxOf("Canvas/Display/MoneyFrame/MoneyText"), IsLight), 20);
  EXPECT_GT(ColourVariety(p, BoxOf("Canvas/Display/ReputationFrame")), 3);
}

// Pixels whose colour points the way of the material's (shading only darkens or lightens it).
static auto OfColour(Color material) {
  return [material](Color c) {
    const float dot = c.r * material.r + c.g * material.g + c.b * material.b;
    const float lengths =
        std::sqrt((c.r * c.r + c.g * c.g + c.b * c.b) *
                  (material.r * material.r + material.g * material.g + material.b * material.b));
    return Brightness(c) > 0.06f && dot > 0.985f * lengths;
  };
}

// Every stocked slot of both shelves is in the picture, and what stands on it covers a fair share
// of the slot's square (a slot's spacing wide) in its own colour.
TEST_F(RenderFixture, StockedShelvesShowEveryProductLargeInItsSlot) {
  Start("stocked");
  PastLoading();
  Frames(2);
  const Picture p = Shot("main_scene_stocked");
  const Camera* camera = Camera::main(scene());
  const auto seen = [&](const Transform& t) {
    const Vector3 s = camera->WorldToScreenPoint(t.position());
    return Vector2{s.x, s.y} * PictureScale();
  };
  int products = 0;
  for (const char* shelf : {"LiquidShelf", "VapeShelf"}) {
    const Transform& slots = scene().Find(shelf)->transform();
    const float spacing = glm::length(seen(*slots.GetChild(1)) - seen(*slots.GetChild(0)));
    for (int i = 0; i < 6; ++i) {
      const Transform& slot = *slots.GetChild(i);
      const Vector2 at = seen(slot);
      EXPECT_GT(at.x, spacing / 3) << shelf << i;
      EXPECT_LT(at.x, p.width - spacing / 3) << shelf << i;
      if (slot.childCount() == 0) continue;
      ++products;
      const Color colour =
          slot.GetChild(0)->gameObject()->GetComponent<MeshRenderer>()->material.color;
      const Rect square{at.x - spacing / 2, at.y, spacing, spacing};
      EXPECT_GT(CountPixels(p, square, OfColour(colour)), spacing * spacing / 8) << shelf << i;
    }
  }
  EXPECT_EQ(products, 8);
}

TEST_F(RenderFixture, OpenShopShowsCardsWithNamesAndPrices) {
  Start("shop_money");
  PastLoading();
  Tap("ShopMenu");
  Wait(0.4);
  Frames(30);
  const Picture p = Shot("shop_open");
  const Rect liquids = BoxOf("Canvas/ShopPanel/Liquids");
  EXPECT_GT(ColourVariety(p, liquids), 6);
  // Card borders and buy buttons in the primary accent.
  EXPECT_GT(CountPixels(p, liquids, [](Color c) { return Distance(c, kAccent1) < 0.12f; }), 200);
  // The first card's icon is the product itself, drawn at start-up: the bottle's red-brown.
  const int bottle = CountPixels(p, BoxOf("Canvas/ShopPanel/Liquids/Content/#0/Icon"),
                                 [](Color c) { return c.r > c.g * 1.6f && c.r > 0.2f; });
  EXPECT_GT(bottle, 100);
  // The back control shows its arrow, light on the outlined button.
  EXPECT_GT(CountPixels(p, BoxOf("Canvas/ShopPanel/BackButton/Icon"), IsLight), 150);
  // Every card in view has its product's icon, none the placeholder's magenta: the atlas holds an
  // icon for each product of the catalogue.
  for (const char* row :
       {"Canvas/ShopPanel/Liquids/Content/#", "Canvas/ShopPanel/Vapes/Content/#"}) {
    for (int i = 0; i < 3; ++i) {
      const std::string icon = row + std::to_string(i) + "/Icon";
      EXPECT_EQ(CountPixels(p, BoxOf(icon),
                            [](Color c) {
                              return Distance(c, Color{1, 0, 1, 1}) < 0.2f;
                            }),
                0)
          << icon;
    }
  }
  // Each card's name is written inside its name label.
  for (const char* card :
       {"Canvas/ShopPanel/Liquids/Content/#0/Name", "Canvas/ShopPanel/Liquids/Content/#1/Name"}) {
    EXPECT_GT(CountPixels(p, BoxOf(card), IsLight), 15) << card;
  }
}

TEST_F(RenderFixture, ProductViewShowsTheProductOverItsStand) {
  Start("shop_money");
  PastLoading();
  Tap("ShopMenu");
  Wait(0.4);
  Tap("Canvas/ShopPanel/Liquids/Content/#0/ViewButton");
  Frames(30);
  const Picture p = Shot("product_view");
  // The bottle's own red-brown, lit, where the copy stands; the product's name is written.
  GameObject* copy =
      scene().Find("Canvas/ShopPanel/ItemView")->transform().GetChild(3)->gameObject();
  const Vector3 at = copy->transform().position() * PictureScale();
  // Large and about the panel's middle: the bottle's colour covers a fair share of the view.
  const Rect panel = BoxOf("Canvas/ShopPanel");
  EXPECT_NEAR(at.x, panel.x + panel.width / 2, panel.width * 0.05f);
  EXPECT_NEAR(at.y, panel.y + panel.height / 2, panel.height * 0.1f);
  const int reddish = CountPixels(p, panel, [](Color c) { return c.r > c.g * 1.6f && c.r > 0.2f; });
  EXPECT_GT(reddish, panel.width * panel.height / 200);
  EXPECT_GT(CountPixels(p, BoxOf("Canvas/ShopPanel/ItemView/ItemName"), IsLight), 100);
  EXPECT_GT(CountPixels(p, BoxOf("Canvas/ShopPanel/ItemView/CloseButton/Icon"), IsLight), 200);
}

TEST_F(RenderFixture, EventPanelAndItsPopupAreDrawn) {
  Start("vapes_only", 14);
  PastLoading();
  Wait(30);
  const Picture panel = Shot("event_panel");
  const Rect window = BoxOf("EventCanvas/EventPanel/EventWindow");
  EXPECT_GT(ColourVariety(panel, window), 4);
  EXPECT_GT(CountPixels(panel, BoxOf("EventCanvas/EventPanel/EventWindow/Description"), IsLight),
            200);
  // Both buttons read their words from the first frame the panel shows: light on the outlined
  // refuse button, dark on the filled accept button.
  EXPECT_GT(
      CountPixels(panel, BoxOf("EventCanvas/EventPanel/EventWindow/RefuseButton/Label"), IsLight),
      60);
  EXPECT_GT(CountPixels(panel, BoxOf("EventCanvas/EventPanel/EventWindow/AcceptButton/Label"),
                        [](Color c) { return Distance(c, kNight) < 0.15f; }),
            60);

  Tap("EventCanvas/EventPanel/EventWindow/AcceptButton");
  const Picture popup = Shot("event_popup");
  ASSERT_GT(scene().Find("EventCanvas/Popups")->transform().childCount(), 0);
  const Rect amount = BoxOf("EventCanvas/Popups/#0/Amount");
  EXPECT_GT(
      CountPixels(popup, Rect{amount.x - 4, amount.y - 4, amount.width + 8, amount.height + 8},
                  [](Color c) { return Brightness(c) > 0.5f; }),
      3);
}

// A room of its own: a grey box seen head on, a box with a mesh nobody knows, a camera.
static void BuildProbeScene(Scene& scene) {
  GameObject* camera = scene.CreateObject("Camera");
  camera->tag = "MainCamera";
  camera->transform().SetLocalPosition({0, 0, -5});
  camera->AddComponent<Camera>();
  GameObject* box = scene.CreateObject("Box");
  auto* renderer = box->AddComponent<MeshRenderer>();
  renderer->mesh = "box";
  renderer->material.color = {0.3f, 0.3f, 0.3f, 1};
  GameObject* odd = scene.CreateObject("Odd");
  odd->transform().SetLocalPosition({1.5f, 0, 0});
  odd->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  odd->AddComponent<MeshRenderer>()->mesh = "teapot";
}

class ProbeSceneTest : public RenderFixture {
 protected:
  void SetUp() override {
    Start("", 1, "Probe", [](Engine& e) { e.RegisterScene("Probe", BuildProbeScene); });
  }
  Vector2 Seen(const char* name) {
    const Camera* camera = Camera::main(scene());
    const Vector3 s = camera->WorldToScreenPoint(scene().Find(name)->transform().position());
    return Vector2{s.x, s.y} * PictureScale();
  }
};

TEST_F(ProbeSceneTest, EmissionMakesASurfacePlainlyBrighter) {
  Frames(1);
  const Picture unlit = Shot("emission_off");
  scene().Find("Box")->GetComponent<MeshRenderer>()->material.EnableKeyword("_EMISSION");
  const Picture lit = Shot("emission_on");
  const Vector2 at = Seen("Box");
  const float before =
      Brightness(PixelColor(unlit, static_cast<int>(at.x), static_cast<int>(at.y)));
  const float after = Brightness(PixelColor(lit, static_cast<int>(at.x), static_cast<int>(at.y)));
  EXPECT_GT(before, 0.05f);  // lit by the key light and the ambient, not black
  EXPECT_GT(after, before + 0.2f);
}

TEST_F(ProbeSceneTest, UnknownMeshDrawsAPlaceholderAndLogsOnce) {
  Shot("placeholder");
  const Picture p = Shot("placeholder");
  const Vector2 at = Seen("Odd");
  const Color c = PixelColor(p, static_cast<int>(at.x), static_cast<int>(at.y));
  EXPECT_GT(c.r, 0.3f);
  EXPECT_GT(c.b, 0.3f);
  EXPECT_LT(c.g, 0.15f);
  int lines = 0;
  for (const std::string& line : platform_->log().lines())
    lines += line.find("\"teapot\"") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// Where a system has no GL ES 3.0, desktop GL 3.3 runs the same shaders.
class DesktopGlProbeTest : public ProbeSceneTest {
 protected:
  void SetUp() override {
    desktopGl_ = true;
    ProbeSceneTest::SetUp();
  }
};

TEST_F(DesktopGlProbeTest, DrawsTheSameSceneAsGlEs) {
  ASSERT_TRUE(view_->window().desktopGl());
  Frames(1);
  const Picture p = Shot("desktop_gl");
  const Vector2 box = Seen("Box"), odd = Seen("Odd");
  EXPECT_GT(Brightness(PixelColor(p, static_cast<int>(box.x), static_cast<int>(box.y))), 0.05f);
  const Color c = PixelColor(p, static_cast<int>(odd.x), static_cast<int>(odd.y));
  EXPECT_GT(c.r, 0.3f);
  EXPECT_LT(c.g, 0.15f);
  for (const std::string& line : platform_->log().lines())
    EXPECT_EQ(line.find("shader"), std::string::npos) << line;
}

TEST_F(ProbeSceneTest, UiTextWrapsInsideItsBoxAndMasksClip) {
  // A label too long for one line wraps to several and stays inside its box's width.
  GameObject* canvas = scene().CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* label = canvas->CreateChild("Label");
  auto* rect = label->AddComponent<RectTransform>();
  rect->sizeDelta = {640, 600};
  auto* text = label->AddComponent<Text>();
  text->text = "Заключите контракт с Gökçe Łódź żółw";
  text->fontSize = 64;
  Frames(1);
  const Picture p = Shot("wrapped_label");
  const Rect box = BoxOf("Canvas/Label");
  const auto light = [](Color c) { return std::min({c.r, c.g, c.b}) > 0.6f; };
  EXPECT_GT(CountPixels(p, box, light), 500);
  const Rect left{0, box.y, box.x - 1, box.height},
      right{box.xMax() + 1, box.y, p.width - box.xMax(), box.height};
  EXPECT_EQ(CountPixels(p, left, light), 0);
  EXPECT_EQ(CountPixels(p, right, light), 0);
  // The lines stack: light pixels in the upper and the lower third of the block.
  EXPECT_GT(
      CountPixels(p, Rect{box.x, box.y + box.height * 0.55f, box.width, box.height * 0.2f}, light),
      50);
  EXPECT_GT(
      CountPixels(p, Rect{box.x, box.y + box.height * 0.25f, box.width, box.height * 0.2f}, light),
      50);

  // A mask as the label's parent cuts it to the mask's box.
  GameObject* mask = canvas->CreateChild("Mask");
  mask->AddComponent<RectTransform>()->sizeDelta = {200, 200};
  mask->AddComponent<Mask>()->showMaskGraphic = false;
  label->transform().SetParent(&mask->transform(), false);
  Frames(1);
  const Picture clipped = Shot("masked_label");
  const Rect m = BoxOf("Canvas/Mask");
  EXPECT_GT(CountPixels(clipped, m, light), 50);
  EXPECT_EQ(
      CountPixels(clipped, Rect{box.x, m.yMax() + 1, box.width, box.yMax() - m.yMax() - 1}, light),
      0);
}
