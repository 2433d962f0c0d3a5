/*
 * Checks how a LocalizedText follows the language over its life. A label without a manager looks
 * in Awake for the object tagged LocalizationManager, writes its text in Start and is called
 * through OnLanguageChanged on every later switch until it is destroyed. Errors in Awake and Start
 * are logged under the label's name, while an error during a switch passes through the manager to
 * whoever asked for the switch.
 */
#include <functional>
#include <stdexcept>
#include <string>

#include "frontend/LocalizationFixture.h"
#include "frontend/LocalizedText.h"

class LocalizedTextTest : public LocalizationFixture {
 protected:
  // Runs after the base constructor and before any scene loads, so each case starts in English
  // whatever the device says.
  LocalizedTextTest() { prefs.SetString("Language", "en_US"); }
};

// Marks its text, so that a test sees which UpdateText the manager calls.
class ShoutingLabel : public ComponentOf<ShoutingLabel, LocalizedText> {
 public:
  int updates = 0;

 protected:
  // The base call replaces the whole text, so the mark does not pile up over switches. If its
  // lookup throws, neither the mark nor the count is added.
  void UpdateText() override {
    LocalizedText::UpdateText();
    text->text += "!";
    ++updates;
  }
};

// Lets go of nothing on destruction: the kind of subclass that forgets to call the base.
class ForgetfulLabel : public ComponentOf<ForgetfulLabel, LocalizedText> {
 public:
  void OnDestroy() override {}
};

TEST_F(LocalizedTextTest, ASubclassUpdateIsTheOneCalledAtStartAndOnASwitch) {
  Scene& s = LoadWithManager([](Scene& sc) { AddLabel<ShoutingLabel>(sc, "Title", "Shop"); });
  const auto* label = s.Find("Title")->GetComponent<ShoutingLabel>();
  EXPECT_EQ(TextOf(s, "Title"), "Shop!");
  // One update from Start and none from the load itself: a label must not be written twice while
  // its scene sets up.
  EXPECT_EQ(label->updates, 1);
  manager()->LoadLocalizedText("de_DE");
  EXPECT_EQ(TextOf(s, "Title"), "Laden!");
  EXPECT_EQ(label->updates, 2);
}

TEST_F(LocalizedTextTest, AFailedLookupKeepsTheTextAndStopsTheLabelsAfterIt) {
  // Buy is left out, so a switch to this table works for First and throws at Second.
  WriteTable("pt_BR", R"({"items":[{"key":"Shop","value":"Loja"}]})");
  Scene& s = LoadWithManager([](Scene& sc) {
    AddLabel(sc, "First", "Shop");
    AddLabel(sc, "Second", "Buy");
    AddLabel(sc, "Third", "Shop");
    // This key is in no table. The label comes last, so that on the switch Second is the one to
    // fail first.
    AddLabel(sc, "Unknown", "Nope");
  });
  EXPECT_TRUE(log.Contains(
      "LocalizedText.Start on \"Unknown\": Localized text with key \"Nope\" not found"));
  EXPECT_EQ(TextOf(s, "Unknown"), "authored");

  try {
    // The table and the stored code are already replaced when the labels are called, so this call
    // throws although the language has changed.
    manager()->LoadLocalizedText("pt_BR");
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Localized text with key \"Buy\" not found");
  }
  EXPECT_EQ(TextOf(s, "First"), "Loja");
  EXPECT_EQ(TextOf(s, "Second"), "Buy") << "keeps its English text";
  EXPECT_EQ(TextOf(s, "Third"), "Shop") << "after the failing label: not told";
  EXPECT_EQ(storedLanguage(), "pt_BR") << "the table itself loaded";
}

TEST_F(LocalizedTextTest, ALabelMissingAReferenceFailsWithAClearError) {
  // The cases follow the order of set-up: no tagged object, a tagged object without the component,
  // then a manager that is found but no Text to write to. The first two fail in Awake, the last
  // only in Start.
  const std::pair<std::function<void(Scene&)>, const char*> cases[] = {
      {[](Scene& sc) { AddLabel(sc, "Title", "Shop"); },
       "LocalizedText.Awake on \"Title\": no localizationManager set and no object tagged "
       "\"LocalizationManager\" in the scene"},
      {[](Scene& sc) {
         sc.CreateObject("Manager")->tag = "LocalizationManager";
         AddLabel(sc, "Title", "Shop");
       },
       "LocalizedText.Awake on \"Title\": the object \"Manager\" tagged \"LocalizationManager\" "
       "has no "
       "LocalizationManager"},
      {[](Scene& sc) {
         GameObject* manager = sc.CreateObject("LocalizationManager");
         manager->tag = "LocalizationManager";
         manager->AddComponent<LocalizationManager>();
         sc.CreateObject("Title")->AddComponent<LocalizedText>()->key = "Shop";
       },
       "LocalizedText.Start on \"Title\": no Text label on \"Title\""},
  };
  int scene = 0;
  for (const auto& [build, error] : cases) {
    log.TakeNew();
    Load(build, "Scene" + std::to_string(++scene));
    EXPECT_TRUE(log.Contains(error)) << error;
  }
}

TEST_F(LocalizedTextTest, ADestroyedLabelIsNotCalledAgain) {
  Scene& s = LoadWithManager([](Scene& sc) {
    AddLabel(sc, "Gone", "Shop");
    AddLabel<ForgetfulLabel>(sc, "Forgetful", "Shop");
    AddLabel(sc, "Kept", "Buy");
  });
  EXPECT_EQ(manager()->OnLanguageChanged.size(), 3u);
  s.Destroy(s.Find("Gone"));
  s.Destroy(s.Find("Forgetful"));
  // Destroyed objects are gone after a frame, so the count is taken only then.
  Frames(1);
  // ForgetfulLabel is gone from the list too, so letting go must not depend on a subclass passing
  // OnDestroy on to the base.
  EXPECT_EQ(manager()->OnLanguageChanged.size(), 1u);
  manager()->LoadLocalizedText("de_DE");
  EXPECT_EQ(TextOf(s, "Kept"), "Kaufen");
  EXPECT_TRUE(log.lines().empty());
}

// Labels set up after the scene started (shown later, or copied from a template) read the
// language of that moment and follow the switches after it.
TEST_F(LocalizedTextTest, ALabelSetUpLaterReadsTheLanguageOfThatMoment) {
  GameObject* hidden = nullptr;
  GameObject* card = nullptr;
  Scene& s = LoadWithManager([&](Scene& sc) {
    hidden = AddLabel(sc, "Hidden", "Shop")->gameObject();
    // Hidden while the scene is built, this label has not read English before the switch and has
    // to pick up German when it is shown.
    hidden->SetActive(false);
    card = sc.CreateTemplate("Card");
    auto* label = card->AddComponent<LocalizedText>();
    label->key = "Buy";
    // The label points to a Text on a child, so a copy needs this reference turned to its own
    // child; otherwise it would write the template's title.
    label->text = card->CreateChild("Title")->AddComponent<Text>();
    label->text->text = "authored";
  });
  const auto titleOf = [](GameObject* o) {
    return o->transform().Find("Title")->gameObject()->GetComponent<Text>()->text;
  };
  manager()->LoadLocalizedText("de_DE");

  hidden->SetActive(true);
  GameObject* copy = s.Instantiate(*card);
  // Lets both labels start, the one just shown and the copy, before their texts are read.
  Frames(1);
  EXPECT_EQ(TextOf(s, "Hidden"), "Laden");
  EXPECT_EQ(titleOf(copy), "Kaufen");
  EXPECT_EQ(titleOf(card), "authored") << "the copy writes its own title, not the template's";

  // Both labels must by now be registered with the manager, though they missed the switch to
  // German.
  manager()->LoadLocalizedText("fr_FR");
  EXPECT_EQ(TextOf(s, "Hidden"), "Boutique");
  EXPECT_EQ(titleOf(copy), "Acheter");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(LocalizedTextTest, ALabelWhoseTextWasDestroyedFailsWithoutTouchingIt) {
  Scene& s = LoadWithManager([](Scene& sc) {
    // The Text sits on an object of its own, so it can be destroyed while the label and its
    // registration live on.
    Text* elsewhere = sc.CreateObject("Shown")->AddComponent<Text>();
    GameObject* title = sc.CreateObject("Title");
    title->SetActive(false);  // wired before it wakes, as a scene builder does
    auto* label = title->AddComponent<LocalizedText>();
    label->key = "Shop";
    label->text = elsewhere;
    title->SetActive(true);
  });
  s.Destroy(s.Find("Shown"));
  engine->Frame(1.0 / 60);
  try {
    manager()->LoadLocalizedText("de_DE");
    ADD_FAILURE() << "no error";
  } catch (const MissingReferenceError& e) {
    // The message names the label's own object, not the destroyed one, and the dead reference is
    // reported instead of being used.
    EXPECT_STREQ(e.what(), "no Text label on \"Title\"");
  }
}
