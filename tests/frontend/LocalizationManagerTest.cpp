/*
 * Checks how a language is chosen, loaded, switched and kept. At a start the stored "Language"
 * preference is used if it is a code of the game, otherwise the device's language, and the chosen
 * code is stored. The tests place table files, preferences and a device language first, then call
 * LoadWithManager, which runs a scene holding the manager. Lookups go through static functions, so
 * the loaded table is shared by the whole process and outlasts scenes. A load that fails must
 * leave that table, the stored code and the listeners untouched.
 */
#include <stdexcept>

#include "engine/ui/Button.h"
#include "frontend/BtnSwitchLang.h"
#include "frontend/LanguageCodes.h"
#include "frontend/LocalizationFixture.h"
#include "frontend/LocalizationManager.h"
#include "support/InChild.h"

// The match is exact: "russian" in lower case, an empty name and a language without a table, such
// as Chinese, all give en_US. Belarusian shares the Russian table.
TEST(LanguageCodes, DeviceLanguageMapsToATableOrEnglish) {
  const std::pair<const char*, const char*> cases[] = {
      {"Russian", "ru_RU"}, {"Belarusian", "ru_RU"}, {"Ukrainian", "uk_UA"},
      {"German", "de_DE"},  {"Spanish", "es_ES"},    {"French", "fr_FR"},
      {"Italian", "it_IT"}, {"Polish", "pl_PL"},     {"Portuguese", "pt_BR"},
      {"Turkish", "tr_TR"}, {"English", "en_US"},    {"Chinese", "en_US"},
      {"russian", "en_US"}, {"", "en_US"},
  };
  for (const auto& [deviceLanguage, code] : cases) {
    EXPECT_EQ(LanguageCodeForDevice(deviceLanguage), code) << deviceLanguage;
  }
}

class LocalizationManagerTest : public LocalizationFixture {};

TEST_F(LocalizationManagerTest, FirstStartFollowsTheDeviceLanguage) {
  device.SetLanguage("Belarusian");
  LoadWithManager();
  // The code derived from the device is written to the preferences as well, and from then on it
  // counts as a stored choice.
  EXPECT_EQ(storedLanguage(), "ru_RU");
  EXPECT_EQ(manager()->CurrentLanguage(), "ru_RU");
  EXPECT_EQ(LocalizationManager::GetLocalizedValue("Shop"), "Магазин");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(LocalizationManagerTest, DeviceLanguagesWithoutATableReadEnglish) {
  for (const char* language : {"Chinese", "English"}) {
    // The pass before stored en_US, and a stored code wins over the device. Without this the
    // second language would not be consulted.
    prefs.DeleteKey("Language");
    device.SetLanguage(language);
    LoadWithManager({}, language);
    EXPECT_EQ(storedLanguage(), "en_US") << language;
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("Shop"), "Shop") << language;
  }
}

TEST_F(LocalizationManagerTest, AStoredChoiceWinsOverTheDevice) {
  prefs.SetString("Language", "de_DE");
  device.SetLanguage("French");
  LoadWithManager();
  EXPECT_EQ(storedLanguage(), "de_DE");
  EXPECT_EQ(LocalizationManager::GetLocalizedValue("Buy"), "Kaufen");
}

// The button and a write of CurrentLanguage are two ways to the same switch.
TEST_F(LocalizationManagerTest, SwitchingLoadsStoresAndNotifiesAtOnce) {
  const std::pair<const char*, std::function<void(LocalizationManager&, Scene&)>> ways[] = {
      {"button", [](LocalizationManager&,
                    Scene& s) { s.Find("fr_FR")->GetComponent<Button>()->onClick.Invoke(); }},
      {"CurrentLanguage", [](LocalizationManager& m, Scene&) { m.CurrentLanguage("fr_FR"); }},
  };
  for (const auto& [way, switchToFrench] : ways) {
    // The first way leaves fr_FR stored. Starting from English again makes the second way show a
    // real change.
    prefs.SetString("Language", "en_US");
    Scene& s = LoadWithManager(
        [](Scene& sc) {
          GameObject* french = sc.CreateObject("fr_FR");
          BtnSwitchLang* btn = french->AddComponent<BtnSwitchLang>();
          btn->localizationManager = sc.FindObjectOfType<LocalizationManager>();
          french->AddComponent<Button>()->onClick.AddPersistentListener(
              btn, [](BtnSwitchLang& b) { b.OnButtonClick(); });
          AddLabel(sc, "ShopLabel", "Shop");
          AddLabel(sc, "BuyLabel", "Buy");
        },
        way);
    LocalizationManager& m = *manager();
    std::vector<std::string> seen;
    // The listeners read a label and the current code while they are being notified. Seeing
    // "Acheter" and then "fr_FR" proves that labels and code are already new at that moment, and
    // that listeners run in the order they were added, once per switch.
    m.OnLanguageChanged.Add([&] { seen.push_back(TextOf(s, "BuyLabel")); });
    m.OnLanguageChanged.Add([&] { seen.push_back(m.CurrentLanguage()); });
    switchToFrench(m, s);
    // No frame has run since the switch: the labels changed within it.
    EXPECT_EQ(TextOf(s, "ShopLabel"), "Boutique") << way;
    EXPECT_EQ(TextOf(s, "BuyLabel"), "Acheter") << way;
    EXPECT_EQ(seen, (std::vector<std::string>{"Acheter", "fr_FR"})) << way;
    EXPECT_EQ(storedLanguage(), "fr_FR") << way;
    EXPECT_EQ(m.CurrentLanguage(), "fr_FR") << way;
    EXPECT_TRUE(log.lines().empty()) << way;
  }
}

TEST_F(LocalizationManagerTest, AMissingKeyFailsWithItsName) {
  // This has to come before LoadWithManager, because a table once loaded stays for the process.
  EXPECT_FALSE(LocalizationManager::IsReady());
  EXPECT_THROW(LocalizationManager::GetLocalizedValue("Shop"), std::runtime_error)
      << "nothing loaded yet";
  LoadWithManager();
  try {
    LocalizationManager::GetLocalizedValue("Sell");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Localized text with key \"Sell\" not found");
  }
  EXPECT_THROW(LocalizationManager::GetLocalizedValue("shop"), std::runtime_error)
      << "keys are case-sensitive";
}

TEST_F(LocalizationManagerTest, AnEmptyTableLoadsAndAnswersNothing) {
  WriteTable("it_IT", R"({"items":[]})");
  prefs.SetString("Language", "it_IT");
  LoadWithManager();
  // Ready means that a load succeeded, not that there is text: with no entries, a lookup still
  // throws.
  EXPECT_TRUE(LocalizationManager::IsReady());
  EXPECT_EQ(storedLanguage(), "it_IT");
  EXPECT_THROW(LocalizationManager::GetLocalizedValue("Shop"), std::runtime_error);
}

TEST_F(LocalizationManagerTest, AFailedLoadChangesNothing) {
  // The list is left unclosed here. The tables below it are valid JSON with the wrong content: an
  // object in place of the list, a number as a value, and one key given twice.
  WriteTable("es_ES", R"({"items":[{"key":"Shop","value":"Tienda"})");
  WriteTable("pl_PL", R"({"items":{"key":"Shop","value":"Sklep"}})");
  WriteTable("pt_BR", R"({"items":[{"key":"Shop","value":5}]})");
  WriteTable(
      "tr_TR",
      R"({"items":[{"key":"Shop","value":"A"},{"key":"Buy","value":"B"},{"key":"Shop","value":"C"}]})");
  // Present, but not codes of the game: refused before any file is read.
  WriteTable("xx_XX", R"({"items":[{"key":"Shop","value":"read"}]})");
  WriteFile("escape.json", R"({"items":[{"key":"Shop","value":"read"}]})");
  // With ".json" added, "../escape" seen from the Languages folder and this absolute path both
  // name assets/escape.json. The code must be refused before it becomes part of a path.
  const std::string absolute = (root / "assets" / "escape").string();
  const std::pair<std::string, const char*> cases[] = {
      {"it_IT", "Cannot read language file"},
      {"es_ES", "Language file"},
      {"pl_PL", "items is not a list"},
      {"pt_BR", "items[0].value is not a text"},
      {"tr_TR", "key \"Shop\" occurs twice"},
      {"xx_XX", "not one of the game's languages"},
      {"../escape", "not one of the game's languages"},
      {absolute, "not one of the game's languages"},
      {"fr_fr", "not one of the game's languages"},
      {"", "not one of the game's languages"},
  };
  prefs.SetString("Language", "de_DE");
  LoadWithManager();
  LocalizationManager& m = *manager();
  int notified = 0;
  m.OnLanguageChanged.Add([&] { ++notified; });
  // The cases run one after another on the same manager, which holds German throughout. So
  // "Laden", de_DE and a count of 0 must still stand after all the failures so far, and a
  // half-applied load would show in one of the four.
  for (const auto& [code, error] : cases) {
    try {
      m.LoadLocalizedText(code);
      ADD_FAILURE() << code << " loaded";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << code << ": " << e.what();
    }
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("Shop"), "Laden") << code;
    EXPECT_EQ(storedLanguage(), "de_DE") << code;
    EXPECT_EQ(m.CurrentLanguage(), "de_DE") << code;
    EXPECT_EQ(notified, 0) << code;
  }
}

// A table that is a pipe or a link to an endless device is refused at once, not read for ever;
// at a start, English stands in with a log line.
TEST_F(LocalizationManagerTest, OnlyARegularTableOfBoundedSizeIsRead) {
  const std::filesystem::path tables = root / "assets" / "Languages";
  std::filesystem::remove(tables / "ru_RU.json");
  // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody does
  // here. The link to /dev/zero opens at once but has no end. Both need a check of the file's kind
  // before reading.
  ASSERT_EQ(::mkfifo((tables / "ru_RU.json").c_str(), 0644), 0);
  std::filesystem::remove(tables / "de_DE.json");
  std::filesystem::create_symlink("/dev/zero", tables / "de_DE.json");
  for (const char* code : {"ru_RU", "de_DE"}) {
    SCOPED_TRACE(code);
    // A reader that hangs would take the whole test run with it, so the load happens in a child
    // process with a limit of 20 seconds. The status tells what went wrong: 1 for a label that is
    // not English, 2 for a log that lacks the file name or the fallback.
    const int status = ExitStatusInChild(
        [&] {
          prefs.SetString("Language", code);
          log.TakeNew();
          Scene& s = LoadWithManager([](Scene& sc) { AddLabel(sc, "ShopLabel", "Shop"); });
          if (TextOf(s, "ShopLabel") != "Shop") return 1;
          return log.Contains(std::string(code) + ".json") && log.Contains("using en_US") ? 0 : 2;
        },
        std::chrono::seconds(20));
    EXPECT_EQ(status, 0);
  }
}

// An edited prefs file must not blank every label, the language panel's included.
TEST_F(LocalizationManagerTest, AStoredCodeOfNoLanguageFallsBackToTheDevice) {
  // An unknown code of the right shape, a known code with a trailing space, a path, and a number
  // where a text belongs. The second shows that the stored code is not trimmed.
  const std::function<void(Prefs&)> stored[] = {
      [](Prefs& p) { p.SetString("Language", "xx_XX"); },
      [](Prefs& p) { p.SetString("Language", "de_DE "); },
      [](Prefs& p) { p.SetString("Language", "../../etc/passwd"); },
      [](Prefs& p) { p.SetInt("Language", 7); },
  };
  device.SetLanguage("French");
  for (const auto& store : stored) {
    // The fallback overwrites the preference with fr_FR, so the bad value has to be stored anew
    // for each pass.
    store(prefs);
    log.TakeNew();
    Scene& s = LoadWithManager([](Scene& sc) { AddLabel(sc, "ShopLabel", "Shop"); });
    SCOPED_TRACE(prefs.ToJson());
    EXPECT_EQ(storedLanguage(), "fr_FR");
    EXPECT_EQ(TextOf(s, "ShopLabel"), "Boutique");
    const std::vector<std::string> lines = log.TakeNew();
    // Exactly one line: the fallback is reported once, and the French table then loads without a
    // further complaint.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("warning: the stored language")) << lines[0];
  }
}

TEST_F(LocalizationManagerTest, ReadyOnlyAfterALoadAndThenForTheProcess) {
  // A language of the game whose table is missing fails the set-up when English is missing too.
  std::filesystem::rename(root / "assets/Languages/en_US.json", root / "assets/en_US.json");
  prefs.SetString("Language", "it_IT");
  LoadWithManager({}, "Broken");
  // The failure in Awake does not reach the caller of LoadWithManager. It is found in the log,
  // with the component and the object named.
  EXPECT_TRUE(
      log.Contains("LocalizationManager.Awake on \"LocalizationManager\": Cannot read language"));
  EXPECT_FALSE(LocalizationManager::IsReady());
  std::filesystem::rename(root / "assets/en_US.json", root / "assets/Languages/en_US.json");

  prefs.SetString("Language", "ru_RU");
  // The second argument is the scene's name, and LoadScene("Main") below relies on it.
  LoadWithManager({}, "Main");
  EXPECT_TRUE(LocalizationManager::IsReady());

  // This scene has only a jar and no manager, so whatever text it finds was left by the scene
  // before.
  engine->RegisterScene("ClickerScene", [](Scene& s) { s.CreateObject("Jar"); });
  engine->LoadScene("ClickerScene");
  Frames(1);
  EXPECT_EQ(engine->scene()->name(), "ClickerScene");
  EXPECT_TRUE(LocalizationManager::IsReady());
  EXPECT_EQ(LocalizationManager::GetLocalizedValue("Shop"), "Магазин")
      << "the table outlives its scene";

  // The main scene reads its table again on every load; a table that broke meanwhile keeps the old
  // one.
  WriteTable("ru_RU", "not json");
  // English is back in its folder by now, yet the Russian table in memory is kept in preference to
  // it. English stands in only when nothing usable is loaded.
  engine->LoadScene("Main");
  Frames(1);
  EXPECT_TRUE(LocalizationManager::IsReady());
  EXPECT_EQ(LocalizationManager::GetLocalizedValue("Shop"), "Магазин");
}

TEST_F(LocalizationManagerTest, AButtonWithoutAManagerFails) {
  // The scene does have a manager, but the button's localizationManager is not set. The button
  // does not search for one: it throws, and the language stays as it was.
  Scene& s =
      LoadWithManager([](Scene& sc) { sc.CreateObject("de_DE")->AddComponent<BtnSwitchLang>(); });
  EXPECT_THROW(s.Find("de_DE")->GetComponent<BtnSwitchLang>()->OnButtonClick(), std::runtime_error);
  EXPECT_EQ(storedLanguage(), "en_US");
}
