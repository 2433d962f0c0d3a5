// Every text the game shows stays inside its label's box, in every language, laid out with the
// font the window draws with: nothing is cut off or runs out of its box. And every text is large
// enough to read on a phone held at arm's length, every control large enough for a thumb.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessPlatform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "frontend/LocalizationManager.h"
#include "frontend/LocalizedText.h"
#include "render/Font.h"
#include "scenes/SceneBuilding.h"
#include "scenes/Scenes.h"
#include "shop/BuyToast.h"
#include "shop/ShopManager.h"
#include "state/SaveNotice.h"
#include "support/TempDir.h"

static const char* const kLanguages[] = {"en_US", "de_DE", "es_ES", "fr_FR", "it_IT",
                                         "pl_PL", "pt_BR", "ru_RU", "tr_TR", "uk_UA"};

// A glyph's outline may stand a little past the box (a "J" hangs left of its pen), as drawn type
// does; more than this is text running out.
static constexpr float kOverhang = 0.08f;

// The smallest type a player reads at arm's length and the smallest box a thumb hits, in units
// of the reference canvas (every canvas of the game lays out on it): titles and the display's
// numbers are larger than the rest. A label is named by the end of its path.
static constexpr float kSmallestText = 32;
static constexpr float kSmallestTarget = 120;
struct LargerText {
  const char* path;
  float size;
};
static constexpr LargerText kLargerTexts[] = {
    // The display's numbers, and the mini-games' scores and countdowns that play its part.
    {"Display/MoneyFrame/MoneyText", 56},
    {"Display/ReputationFrame/ReputationText", 56},
    {"TopPanel/Score", 56},
    {"TextPanel/Score", 56},
    {"TimerText", 56},
    {"AdsWindow/Counter", 56},
    {"Window/Earnings", 56},
    // Titles of screens and panels.
    {"LoadingScreen/Name", 64},
    {"Training/Window/Slide0/Title", 64},
    {"Training/Window/Slide1/Title", 64},
    {"Training/Window/Slide2/Title", 64},
    {"Training/Window/Slide3/Title", 64},
    {"Training/Window/Slide4/Title", 64},
    {"LanguagePanel/Title", 64},
    {"SettingPanel/Window/Title", 64},
    {"PlayModePanel/Title", 64},
    {"ShopPanel/Title", 64},
    {"ShopPanel/ItemView/ItemName", 64},
    {"ShopPanel/SellerPreview/SellerName", 64},
    {"DonateShop/Title", 64},
    {"AdsWindow/Title", 64},
    {"PausePanel/Window/Title", 64},
    {"WonPanel/Window/Title", 64},
    {"LosePanel/Window/Title", 64},
    {"Box/Title", 64},
};

static bool EndsWithPath(const std::string& path, std::string_view end) {
  return path.ends_with(end) &&
         (path.size() == end.size() || path[path.size() - end.size() - 1] == '/');
}

static std::string PathOf(const GameObject& o) {
  std::string path = o.name;
  for (const Transform* t = o.transform().parent(); t && t->parent(); t = t->parent())
    path = t->gameObject()->name + "/" + path;
  return path;
}

class TextFitTest : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    font_ = std::make_unique<Font>();
    MemoryLog log;
    ASSERT_TRUE(font_->Load(MISTMARKET_FONT, log));
  }
  static void TearDownTestSuite() { font_.reset(); }

  void Start(const std::string& data, const std::string& scene) {
    std::filesystem::copy(std::filesystem::path(MISTMARKET_SCENARIO_DATA) / data, dir_.path(),
                          std::filesystem::copy_options::recursive);
    platform_ = std::make_unique<HeadlessPlatform>(HeadlessPlatformOptions{
        .seed = 1, .dataDir = dir_.path(), .assetsDir = MISTMARKET_ASSETS, .language = "English"});
    engine_ = std::make_unique<Engine>(platform_->platform());
    RegisterScenes(*engine_);
    ASSERT_TRUE(engine_->LoadSceneNow(scene));
    Frames(1);
    if (auto* manager = engine_->scene()->FindObjectOfType<LocalizationManager>())
      manager->LoadLocalizedText(GetParam());
    Frames(1);
  }
  Scene& scene() { return *engine_->scene(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0 / 60);
  }
  GameObject* Card(int i, const std::string& row = "Sellers") {
    GameObject* content = scene().Find("Canvas/ShopPanel/" + row + "/Content");
    return content && i < content->transform().childCount()
               ? content->transform().GetChild(i)->gameObject()
               : nullptr;
  }
  void Tap(GameObject* o) {
    ASSERT_TRUE(o);
    std::optional<Vector2> at = scene().ScreenPointOf(*o);
    ASSERT_TRUE(at) << PathOf(*o);
    engine_->input().Press(*at);
    Frames(1);
    engine_->input().Release(*at);
    Frames(1);
  }

  // One text in one label, laid out as the renderer lays it out.
  void ExpectFits(const Text& label, const std::string& text, const std::string& what) {
    const RectTransform* rect = label.gameObject()->GetComponent<RectTransform>();
    if (!rect || !rect->canvas() || text.empty()) return;
    const Rect box = rect->GetScreenRect();
    const float size = label.fontSize * rect->canvas()->scaleFactor() * rect->placement().scale.y;
    glyphs_.clear();
    font_->LayOut(text, size, box, label.alignment, glyphs_);
    if (glyphs_.empty()) return;
    Rect ink{glyphs_[0].x0, glyphs_[0].y0, 0, 0};
    float xMax = glyphs_[0].x1, yMax = glyphs_[0].y1;
    for (const Font::PlacedGlyph& g : glyphs_) {
      ink.x = std::min(ink.x, g.x0), ink.y = std::min(ink.y, g.y0);
      xMax = std::max(xMax, g.x1), yMax = std::max(yMax, g.y1);
    }
    const float slack = std::max(1.0f, kOverhang * size);
    const bool fits = ink.x >= box.x - slack && ink.y >= box.y - slack &&
                      xMax <= box.xMax() + slack && yMax <= box.yMax() + slack;
    EXPECT_TRUE(fits) << GetParam() << " " << what << " \"" << text << "\": ink " << ink.x << ","
                      << ink.y << " to " << xMax << "," << yMax << " in the box " << box.x << ","
                      << box.y << " to " << box.xMax() << "," << box.yMax();
  }

  // A label's type and a control's box as the reference canvas measures them.
  void ExpectReadable(const Text& label, const std::string& path) {
    const RectTransform* rect = label.gameObject()->GetComponent<RectTransform>();
    if (!rect || !rect->canvas()) return;
    float least = kSmallestText;
    for (const LargerText& larger : kLargerTexts)
      if (EndsWithPath(path, larger.path)) least = larger.size;
    const float size = label.fontSize * rect->placement().scale.y;
    EXPECT_GE(size + 0.01f, least) << GetParam() << " " << path << " \"" << label.text << "\"";
  }
  void ExpectTouchable(const Selectable& control, const std::string& path) {
    const RectTransform* rect = control.gameObject()->GetComponent<RectTransform>();
    if (!rect || !rect->canvas()) return;
    const Rect box = rect->GetWorldRect();
    EXPECT_TRUE(box.width + 0.01f >= kSmallestTarget && box.height + 0.01f >= kSmallestTarget)
        << GetParam() << " " << path << ": " << box.width << " x " << box.height;
  }

  // Every label and control of the scene in one of its states, hidden ones too: each text fits
  // its box and is large enough to read, each control is large enough to hit. A localized label
  // is checked with its table's text (a hidden label reads it only when shown), any other with
  // what it holds now.
  void ExpectAllFit(const char* state) {
    SCOPED_TRACE(state);
    Visit(*scene().root());
  }
  void Visit(const GameObject& o) {
    const std::string path = PathOf(o);
    for (const Text* label : o.GetComponents<Text>()) {
      std::string text = label->text;
      for (const LocalizedText* localized : o.GetComponents<LocalizedText>()) {
        if (!localized->text.get() || localized->text.get() == label)
          text = LocalizationManager::GetLocalizedValue(localized->key);
      }
      ExpectFits(*label, text, path);
      ExpectReadable(*label, path);
    }
    for (const Selectable* control : o.GetComponents<Selectable>()) ExpectTouchable(*control, path);
    for (int i = 0; i < o.transform().childCount(); ++i)
      Visit(*o.transform().GetChild(i)->gameObject());
  }

  // A label that code fills with the text of one of several keys: each of them must fit.
  void ExpectKeysFit(const Text& label, const std::string& prefix, const std::string& suffix) {
    std::ifstream file(std::filesystem::path(MISTMARKET_ASSETS) / "Languages" /
                       (std::string(GetParam()) + ".json"));
    const nlohmann::json table = nlohmann::json::parse(file);
    int keys = 0;
    for (const nlohmann::json& item : table.at("items")) {
      const std::string key = item.at("key");
      if (key.starts_with(prefix) && key.ends_with(suffix)) {
        ExpectFits(label, item.at("value"), key);
        ++keys;
      }
    }
    EXPECT_GT(keys, 0) << prefix << "*" << suffix;
  }

  static inline std::unique_ptr<Font> font_;
  TempDir dir_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Engine> engine_;
  std::vector<Font::PlacedGlyph> glyphs_;
};

TEST_P(TextFitTest, MainSceneWithItsTutorialPanelsAndShop) {
  Start("shop_contracts", "MainScene");
  ExpectAllFit("the loading screen, the tutorial, the menu's panels, the event panel");

  Frames(4 * 60 + 3);  // past the loading screen
  Tap(scene().Find("ShopMenu"));
  Frames(30);
  ExpectAllFit("the shop's cards of products, organizations and sellers");
  const ShopManager* shop = scene().FindObjectOfType<ShopManager>();
  ASSERT_TRUE(shop);
  ExpectKeysFit(*shop->descriptionOrganization, "", "_Description");
  ExpectKeysFit(*scene().FindObjectOfType<EventManager>()->_description, "Event_", "");
  const GameObject* sellerCard = Card(0);
  ASSERT_TRUE(sellerCard);
  ExpectKeysFit(*sellerCard->transform().GetChild(0)->gameObject()->GetComponent<Text>(),
                "HeroDescription_", "");
  ExpectKeysFit(*sellerCard->transform().GetChild(1)->gameObject()->GetComponent<Text>(),
                "SellerCard_", "");
  ExpectKeysFit(*scene().FindObjectOfType<BuyToast>()->label, "BuyToast", "");
  ExpectKeysFit(*scene().Find("SaveNoticeCanvas")->GetComponent<SaveNotice>()->label, "SaveNotice_",
                "");

  Tap(Card(1));
  Frames(2);
  // The seller preview's price button, and its label once the seller is owned.
  ExpectAllFit("the seller preview");
  ExpectKeysFit(
      *scene().Find("Canvas/ShopPanel/SellerPreview/ActionButton/Label")->GetComponent<Text>(),
      "SelectSeller_Button", "");
  Tap(scene().Find("Canvas/ShopPanel/SellerPreview/BackButton"));

  // The organization cards' status line, in each of its states (the cards show all three here:
  // Brook Dew ready, Cloud House signed, the others locked).
  const Text& status = *Card(0, "LiquidOrganizations")
                            ->transform()
                            .Find("Status")
                            ->gameObject()
                            ->GetComponent<Text>();
  ExpectKeysFit(status, "OrganizationCard_", "");
  ExpectKeysFit(status, "Organization_Signed", "");

  // The organization view: ready to sign (its rows and contract), signed (its mark and the
  // products it opened), locked (five rows).
  for (int card : {0, 1, 2}) {
    SCOPED_TRACE(card);
    Tap(Card(card, "LiquidOrganizations"));
    Frames(2);
    ASSERT_TRUE(scene().Find("Canvas/ShopPanel/OrganizationView")->activeSelf());
    ExpectAllFit("the organization view, ready, signed or locked");
    Tap(scene().Find("Canvas/ShopPanel/OrganizationBackButton"));
  }

  EventManager* events = scene().FindObjectOfType<EventManager>();
  events->UpdateInfo(Resource::money, 12345);
  events->UpdateInfo(Resource::rutation, -20);
  Frames(1);
  ExpectAllFit("the popups of a change of money and reputation");
}

TEST_P(TextFitTest, EventPanelWithTheReasonAcceptIsOff) {
  Start("stocked", "MainScene");
  Frames(30 * 60 + 2);  // a sale at 20 s switches accepting off; the offer comes at 30 s
  ASSERT_TRUE(scene().Find("EventCanvas/EventPanel")->activeSelf());
  const GameObject* reason = scene().Find("EventCanvas/EventPanel/EventWindow/AcceptReason");
  ASSERT_TRUE(reason);
  EXPECT_FALSE(reason->GetComponent<Text>()->text.empty());
  ExpectAllFit("the event panel with its reason line");
  ExpectKeysFit(*reason->GetComponent<Text>(), "EventReason_", "");
}

TEST_P(TextFitTest, MiniGameScenesAndTheirResultScreens) {
  for (const char* name : {"ClickerScene", "Skyflit", "Boundly"}) {
    SCOPED_TRACE(name);
    Start("stocked", name);
    ExpectAllFit("the prompt, with the pause panel and the result screens hidden");
    // A tap in the screen's middle starts the game.
    const Vector2 middle = kReferenceScreen / 2.0f;
    engine_->input().Press(middle);
    Frames(1);
    engine_->input().Release(middle);
    Frames(30);
    ExpectAllFit("playing");
    engine_.reset();
    platform_.reset();
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFitTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& language) { return std::string(language.param); });
