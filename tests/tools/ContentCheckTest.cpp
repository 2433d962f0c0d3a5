/*
 * Damages a copy of the shipped content and checks that the content check reports the damage under
 * the right rule, file and message. Each entry of the table below makes one change to a fresh copy
 * and returns the finding it expects, and one match among all the findings is enough. The other
 * tests cover which keys count as used, English left in a translated table, the command's exit
 * status and output, and the walk through a scene's objects. The copied folders must hold at least
 * one asset wherever a test takes one as its model.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "check/ContentCheck.h"
#include "check/SceneChecks.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/host/HeadlessPlatform.h"
#include "engine/ui/Image.h"
#include "frontend/LocalizedText.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A copy of the shipped content, to be broken one way per test; the checks are run on the copy.
// Tests add assets of their own (named Zz...) rather than depend on the shipped ones' names.
class ContentFixture {
 public:
  // The temporary folder exists already, so the contents of the assets folder land directly in it,
  // and paths such as "Languages/en_US.json" are relative to path().
  ContentFixture() { fs::copy(MISTMARKET_ASSETS, dir_.path(), fs::copy_options::recursive); }

  const fs::path& path() const { return dir_.path(); }

  // Throws when the file is missing or does not parse, so a mistake in a test's own set-up ends
  // that test instead of passing for a finding. The ordered type keeps the members in file order
  // when the value is written back.
  Json Read(const std::string& file) const {
    std::ifstream in(dir_ / file);
    return Json::parse(in);
  }
  void Write(const std::string& file, const Json& json) const { WriteText(file, json.dump(2)); }
  // Takes raw text, so that a test can also store what is not JSON. Missing parent folders are
  // made, and a file already there is replaced whole.
  void WriteText(const std::string& file, const std::string& text) const {
    fs::create_directories((dir_ / file).parent_path());
    std::ofstream(dir_ / file) << text;
  }

  // The first asset of a shipped folder, as a model to copy.
  std::string FirstAsset(const std::string& folder) const {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir_ / "Resources" / folder))
      files.push_back(entry.path().filename().string());
    // A directory is listed in no particular order; sorting gives the same model on each run and
    // machine as long as the shipped files stay the same.
    std::sort(files.begin(), files.end());
    // at() throws on an empty folder, where an index would be undefined behaviour.
    return "Resources/" + folder + "/" + files.at(0);
  }

  // The entry of the root's components of that type in a template.
  static Json& Component(Json& model, const std::string& type) {
    // Looks at the root's own components, not at those of its children. The result refers into the
    // model, so callers change the model by assigning to it or erasing from it, and must then
    // write the model out themselves.
    for (Json& entry : model["components"]) {
      if (entry["type"] == type) return entry;
    }
    throw std::runtime_error("no component " + type);
  }

  // Appends without looking for the key first: adding one that is there already makes a duplicate,
  // so a test that wants to change a value removes the old entry before.
  void AddToTable(const std::string& code, const std::string& key, const std::string& value) const {
    const std::string file = "Languages/" + code + ".json";
    Json table = Read(file);
    table["items"].push_back({{"key", key}, {"value", value}});
    Write(file, table);
  }
  void RemoveFromTable(const std::string& code, const std::string& key) const {
    const std::string file = "Languages/" + code + ".json";
    Json table = Read(file);
    Json& items = table["items"];
    // Takes out each entry with this key, not just the first, so the key is really missing
    // afterwards. With no such entry the table is written back with the same items.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const Json& item) { return item["key"] == key; }),
                items.end());
    Write(file, table);
  }

 private:
  TempDir dir_;
};

// A finding that has to be among those reported. Rule and file must be equal, while the fragment
// may stand anywhere in the message, which leaves the rest of its wording free.
struct Expected {
  Rule rule;
  std::string file;
  std::string fragment;  // the key or asset the message names
};

// One line per finding, for the failure messages: a failed expectation then shows what was
// reported instead.
static std::string Describe(const Findings& findings) {
  std::string text;
  for (const Finding& f : findings)
    text += std::string(RuleName(f.rule)) + " " + f.file + ": " + f.message + "\n";
  return text;
}

// Further findings do not matter here, because one change can break several rules or several files
// at once. A test that wants silence has to ask for it with EXPECT_FALSE or an empty list.
static bool Holds(const Findings& findings, const Expected& e) {
  return std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
    return f.rule == e.rule && f.file == e.file && f.message.find(e.fragment) != std::string::npos;
  });
}

// The function both damages the content and returns the expectation, since the expected file or
// fragment can depend on which shipped asset was taken as the model.
struct BrokenCase {
  const char* name;
  std::function<Expected(ContentFixture&)> breakIt;
};

static const BrokenCase kBrokenCases[] = {
    {"an asset that is not JSON",
     [](ContentFixture& c) {
       // The text stops after the colon of "key", so the parser meets the end of input where a
       // value must come.
       c.WriteText("Resources/Scriptables/Events/ZzBroken.json", R"({"type": 2, "key": )");
       return Expected{Rule::Parse, "Resources/Scriptables/Events/ZzBroken.json", "does not parse"};
     }},
    {"a language table that is not of its shape",
     [](ContentFixture& c) {
       // This is sound JSON, but the value is the number 3 and not a string. The fragment is the
       // path of the faulty member, with entries counted from 0.
       c.WriteText("Languages/tr_TR.json", R"({"items": [{"key": "A", "value": 3}]})");
       return Expected{Rule::Parse, "Languages/tr_TR.json", "items[0].value"};
     }},
    {"an event without its key",
     [](ContentFixture& c) {
       c.Write("Resources/Scriptables/Events/ZzNoKey.json", {{"type", 2}, {"countMoney", 5}});
       return Expected{Rule::Field, "Resources/Scriptables/Events/ZzNoKey.json", "key"};
     }},
    {"a product without its price",
     [](ContentFixture& c) {
       Json model = c.Read(c.FirstAsset("Liquids"));
       // The message is expected to name component and member joined by a dot, which tells the
       // fault apart from one in another component of the same model.
       ContentFixture::Component(model, "ProductInformation").erase("amountForBuy");
       c.Write("Resources/Liquids/ZzNoPrice.json", model);
       return Expected{Rule::Field, "Resources/Liquids/ZzNoPrice.json",
                       "ProductInformation.amountForBuy"};
     }},
    {"a member of the wrong type",
     [](ContentFixture& c) {
       Json organization = c.Read(c.FirstAsset("Scriptables/Organizations"));
       organization["typeOrganization"] = "liquids";
       c.Write("Resources/Scriptables/Organizations/ZzWrongType.json", organization);
       return Expected{Rule::Field, "Resources/Scriptables/Organizations/ZzWrongType.json",
                       "typeOrganization"};
     }},
    {"a component type the game does not have",
     [](ContentFixture& c) {
       Json model = c.Read(c.FirstAsset("VapePrefabs"));
       model["components"].push_back({{"type", "Sparkles"}});
       c.Write("Resources/VapePrefabs/ZzSparkles.json", model);
       return Expected{Rule::Field, "Resources/VapePrefabs/ZzSparkles.json", "Sparkles"};
     }},
    {"a liquid and a vape of one file name",
     [](ContentFixture& c) {
       const fs::path liquid = c.FirstAsset("Liquids");
       // The liquid is copied under its own file name into the other product folder. For a liquid
       // "A.json" the finding is expected on the vape folder's "A.json", with "A" in quotes in its
       // message.
       c.Write("Resources/VapePrefabs/" + liquid.filename().string(), c.Read(liquid));
       return Expected{Rule::ProductName, "Resources/VapePrefabs/" + liquid.filename().string(),
                       "\"" + liquid.stem().string() + "\""};
     }},
    {"a model whose root name is another product's",
     [](ContentFixture& c) {
       const fs::path vape = c.FirstAsset("VapePrefabs");
       Json model = c.Read(c.FirstAsset("Liquids"));
       // The file names differ here; only the root's name clashes with the vape's file name. The
       // finding is expected on the untouched vape, and its message names the new liquid as the
       // other side of the clash.
       model["name"] = vape.stem().string();
       c.Write("Resources/Liquids/ZzNamedLikeAVape.json", model);
       return Expected{Rule::ProductName, "Resources/VapePrefabs/" + vape.filename().string(),
                       "Resources/Liquids/ZzNamedLikeAVape.json"};
     }},
    {"a product of an organization that does not exist",
     [](ContentFixture& c) {
       Json model = c.Read(c.FirstAsset("Liquids"));
       ContentFixture::Component(model, "ProductInformation")["nameOrganization"] = "ZzNoGuild";
       c.Write("Resources/Liquids/ZzOrphan.json", model);
       return Expected{Rule::Organization, "Resources/Liquids/ZzOrphan.json", "ZzNoGuild"};
     }},
    {"a task type past the last",
     [](ContentFixture& c) {
       Json task = c.Read(c.FirstAsset("Scriptables/Tasks"));
       // Just past the upper end, so 13 is the last type; the next case goes just below the lower
       // end with -1.
       task["taskType"] = 14;
       c.Write("Resources/Scriptables/Tasks/ZzTask.json", task);
       return Expected{Rule::Range, "Resources/Scriptables/Tasks/ZzTask.json", "taskType is 14"};
     }},
    {"a negative task type",
     [](ContentFixture& c) {
       Json task = c.Read(c.FirstAsset("Scriptables/Tasks"));
       task["taskType"] = -1;
       c.Write("Resources/Scriptables/Tasks/ZzTask.json", task);
       return Expected{Rule::Range, "Resources/Scriptables/Tasks/ZzTask.json", "taskType is -1"};
     }},
    {"an organization naming a task that does not exist",
     [](ContentFixture& c) {
       Json organization = c.Read(c.FirstAsset("Scriptables/Organizations"));
       // Only the first task name is replaced. A name that leads to no task is reported under the
       // Field rule for the organization that holds it, not for a task.
       organization["taskOrganizations"][0] = "ZzNoTask";
       c.Write("Resources/Scriptables/Organizations/ZzGuild.json", organization);
       return Expected{Rule::Field, "Resources/Scriptables/Organizations/ZzGuild.json", "ZzNoTask"};
     }},
    {"a vape in the liquids' folder",
     [](ContentFixture& c) {
       Json model = c.Read(c.FirstAsset("Liquids"));
       // The model is still a liquid in all but this member, and it lies in the liquids' folder,
       // so 0 is wrong because of where the file is.
       ContentFixture::Component(model, "ProductInformation")["whatIsIt"] = 0;
       c.Write("Resources/Liquids/ZzVape.json", model);
       return Expected{Rule::Range, "Resources/Liquids/ZzVape.json", "whatIsIt is 0"};
     }},
    {"a shop seller with no figure behind the counter",
     [](ContentFixture& c) {
       Json seller = c.Read(c.FirstAsset("Skins"));
       // Sellers in "Skins" and figures in "MainSckins" are paired by this key. A new key on one
       // side leaves it without a partner; the next case does the same from the other side.
       ContentFixture::Component(seller, "CharacterInfo")["key"] = "Seller_ZzLonely";
       c.Write("Resources/Skins/ZzLonely.json", seller);
       return Expected{Rule::Seller, "Resources/Skins/ZzLonely.json", "Seller_ZzLonely"};
     }},
    {"a counter figure with no shop seller",
     [](ContentFixture& c) {
       Json seller = c.Read(c.FirstAsset("MainSckins"));
       ContentFixture::Component(seller, "CharacterInfo")["key"] = "Seller_ZzLonely";
       c.Write("Resources/MainSckins/ZzLonely.json", seller);
       return Expected{Rule::Seller, "Resources/MainSckins/ZzLonely.json", "Seller_ZzLonely"};
     }},
    {"a sprite nobody paints",
     [](ContentFixture& c) {
       Json organization = c.Read(c.FirstAsset("Scriptables/Organizations"));
       organization["logo"] = "zz_no_such_logo";
       c.Write("Resources/Scriptables/Organizations/ZzLogo.json", organization);
       return Expected{Rule::Sprite, "Resources/Scriptables/Organizations/ZzLogo.json",
                       "zz_no_such_logo"};
     }},
    {"a mesh the renderer does not build, below the root",
     [](ContentFixture& c) {
       Json seller = c.Read(c.FirstAsset("MainSckins"));
       // The outer braces after "components" make a list with one object in it, since its single
       // element is not a name and value pair. The bad mesh sits in a child, so a check that read
       // the root's components alone would miss it.
       seller["children"].push_back(
           {{"name", "Hat"}, {"components", {{{"type", "MeshRenderer"}, {"mesh", "zz_top_hat"}}}}});
       c.Write("Resources/MainSckins/ZzHat.json", seller);
       return Expected{Rule::Mesh, "Resources/MainSckins/ZzHat.json", "zz_top_hat"};
     }},
    {"an event's key missing from every table",
     [](ContentFixture& c) {
       c.Write("Resources/Scriptables/Events/ZzEvent.json",
               {{"type", 2}, {"key", "Event_ZzNew"}, {"countMoney", 5}});
       // The key is in none of the tables, so each of them lacks it; looking for the English one
       // is enough.
       return Expected{Rule::MissingKey, "Languages/en_US.json", "Event_ZzNew"};
     }},
    {"a key the game's code looks up, missing from one table",
     [](ContentFixture& c) {
       // No content file is touched: the use of this key comes from the game's code, and the other
       // tables keep their entries.
       c.RemoveFromTable("fr_FR", "SelectSeller_Button");
       return Expected{Rule::MissingKey, "Languages/fr_FR.json", "SelectSeller_Button"};
     }},
    {"a key twice in one table",
     [](ContentFixture& c) {
       Json table = c.Read("Languages/it_IT.json");
       // Copied out as a string before the list grows. With a first key "A" the table then ends in
       // a second "A", and the message must contain "A" in quotes followed by the word twice.
       const std::string key = table["items"][0]["key"];
       table["items"].push_back(table["items"][0]);
       c.Write("Languages/it_IT.json", table);
       return Expected{Rule::DuplicateKey, "Languages/it_IT.json", "\"" + key + "\" twice"};
     }},
    {"a money task that pays the player",
     [](ContentFixture& c) {
       // The lowest value that 32 bits hold, so it fits the integer type and only the range can
       // refuse it. The suffix makes the literal a long long before the minus is applied.
       c.Write("Resources/Scriptables/Tasks/ZzTask.json", {{"amount", -2147483648LL},
                                                           {"spriteItemOn", "task_money"},
                                                           {"spriteItemOff", "task_money_met"},
                                                           {"taskType", 12}});
       return Expected{Rule::Range, "Resources/Scriptables/Tasks/ZzTask.json",
                       "amount is -2147483648, not 0 to 1000000"};
     }},
    {"a product priced below nothing",
     [](ContentFixture& c) {
       Json model = c.Read(c.FirstAsset("Liquids"));
       // Again the lowest 32-bit value: the member has the right type and fits, and is refused for
       // its range.
       ContentFixture::Component(model, "ProductInformation")["amountForBuy"] = -2147483648LL;
       c.Write("Resources/Liquids/ZzFree.json", model);
       return Expected{Rule::Range, "Resources/Liquids/ZzFree.json",
                       "ProductInformation.amountForBuy is -2147483648"};
     }},
    {"a product name of 100 kB",
     [](ContentFixture& c) {
       Json model = c.Read(c.FirstAsset("Liquids"));
       // The message is expected to give the length and the limit, 100000 against 64, so that the
       // finding can be read without the name itself.
       model["name"] = std::string(100000, 'n');
       c.Write("Resources/Liquids/ZzLong.json", model);
       return Expected{Rule::Range, "Resources/Liquids/ZzLong.json",
                       "the product's name is 100000 bytes long, more than 64"};
     }},
    {"a seller priced below nothing",
     [](ContentFixture& c) {
       Json seller = c.Read(c.FirstAsset("Skins"));
       ContentFixture::Component(seller, "CharacterInfo")["amount"] = -2147483648LL;
       c.Write("Resources/Skins/ZzFree.json", seller);
       return Expected{Rule::Range, "Resources/Skins/ZzFree.json",
                       "CharacterInfo.amount is -2147483648"};
     }},
    {"an event beyond a day's trade",
     [](ContentFixture& c) {
       Json event = c.Read(c.FirstAsset("Scriptables/Events"));
       // Twenty times the upper bound of 100000. The other amounts of the copied event stay as
       // shipped, so the message has to name this member.
       event["cancelMoney"] = 2000000;
       c.Write("Resources/Scriptables/Events/ZzRich.json", event);
       return Expected{Rule::Range, "Resources/Scriptables/Events/ZzRich.json",
                       "cancelMoney is 2000000, not -100000 to 100000"};
     }},
    {"a counter figure without its left eye",
     [](ContentFixture& c) {
       Json seller = c.Read(c.FirstAsset("MainSckins"));
       ContentFixture::Component(seller, "CharacterAnimation").erase("leftEye");
       c.Write("Resources/MainSckins/ZzOneEye.json", seller);
       return Expected{Rule::Field, "Resources/MainSckins/ZzOneEye.json",
                       "CharacterAnimation.leftEye names no part"};
     }},
    {"a counter figure whose parts are its root",
     [](ContentFixture& c) {
       Json seller = c.Read(c.FirstAsset("MainSckins"));
       // An empty path stands for the root itself. All six parts are set to it, and the finding
       // for the head is the one looked for.
       for (const char* part : {"body", "leftHand", "rightHand", "head", "leftEye", "rightEye"})
         ContentFixture::Component(seller, "CharacterAnimation")[part] = "";
       c.Write("Resources/MainSckins/ZzStill.json", seller);
       return Expected{Rule::Field, "Resources/MainSckins/ZzStill.json",
                       "CharacterAnimation.head is the root"};
     }},
    {"a pipe in a content folder",
     [](ContentFixture& c) {
       ::mkfifo((c.path() / "Resources/Liquids/ZzPipe.json").c_str(), 0644);
       // Opening a pipe to read waits until somebody opens it to write, which nobody does here, so
       // the check has to look at the kind of file before opening it or this test would hang.
       return Expected{Rule::NotAFile, "Resources/Liquids/ZzPipe.json", "is a pipe"};
     }},
    {"a folder named as a content file",
     [](ContentFixture& c) {
       fs::create_directory(c.path() / "Resources/Scriptables/Events/ZzFolder.json");
       return Expected{Rule::NotAFile, "Resources/Scriptables/Events/ZzFolder.json", "a folder"};
     }},
    {"a link in a content folder",
     [](ContentFixture& c) {
       // The link leads to a valid asset inside the same copy, so it is refused for being a link
       // and not for what it points to.
       fs::create_symlink(c.path() / c.FirstAsset("Skins"),
                          c.path() / "Resources/Skins/ZzLink.json");
       return Expected{Rule::NotAFile, "Resources/Skins/ZzLink.json", "a symbolic link"};
     }},
    {"a pipe as a language table",
     [](ContentFixture& c) {
       // The shipped table has to go first, as a pipe cannot be made under a name in use. For a
       // language table this fault comes under the Parse rule, where the content folders use
       // NotAFile.
       fs::remove(c.path() / "Languages/uk_UA.json");
       ::mkfifo((c.path() / "Languages/uk_UA.json").c_str(), 0644);
       return Expected{Rule::Parse, "Languages/uk_UA.json", "is a pipe"};
     }},
    {"a link to an endless device as a language table",
     [](ContentFixture& c) {
       fs::remove(c.path() / "Languages/es_ES.json");
       // Reading the device never reaches an end, so the link has to be recognised before it is
       // followed.
       fs::create_symlink("/dev/zero", c.path() / "Languages/es_ES.json");
       return Expected{Rule::Parse, "Languages/es_ES.json", "a symbolic link"};
     }},
    {"a language key longer than a key may be",
     [](ContentFixture& c) {
       c.AddToTable("de_DE", std::string(70, 'k'), "Lang");
       // The entry's place in the table follows the shipped keys, so only its length is named.
       return Expected{Rule::Range, "Languages/de_DE.json", "].key is 70 bytes long"};
     }},
    {"a key nothing uses",
     [](ContentFixture& c) {
       c.AddToTable("pl_PL", "Zz_Forgotten", "Zapomniany");
       return Expected{Rule::UnusedKey, "Languages/pl_PL.json", "Zz_Forgotten"};
     }},
};

TEST(ContentCheck, EachBrokenFixtureIsNamedByItsFileAndKey) {
  for (const BrokenCase& c : kBrokenCases) {
    // Made anew in each round, so one case's damage cannot cause or hide the finding of the next.
    ContentFixture content;
    const Expected expected = c.breakIt(content);
    const Findings findings = CheckContent(content.path());
    EXPECT_TRUE(Holds(findings, expected))
        << c.name << ": expected " << RuleName(expected.rule) << " " << expected.file << " with "
        << expected.fragment << ", found:\n"
        << Describe(findings);
  }
}

// The labels are found by building the scenes, hidden ones and templates included.
TEST(ContentCheck, ALabelKeyOfARegisteredSceneIsInUse) {
  ContentFixture content;
  Findings ignored;
  // Takes a label that some scene really has instead of writing a key down here, so the test goes
  // on working when the labels are renamed.
  const ContentUses uses = GatherUses(content.path(), ignored);
  const auto label = std::find_if(uses.keys.begin(), uses.keys.end(), [](const NameUse& use) {
    // Searching backwards from position 0 can match only at the start, so both lines test for a
    // prefix.
    return use.file.rfind("scene ", 0) == 0 && use.where.rfind("label of ", 0) == 0;
  });
  ASSERT_NE(label, uses.keys.end()) << "no scene has a localized label";
  content.RemoveFromTable("uk_UA", label->name);
  const Findings findings = CheckContent(content.path());
  EXPECT_TRUE(Holds(findings, {Rule::MissingKey, "Languages/uk_UA.json", label->name}))
      << Describe(findings);
  // The English table still has the key. It must not be called unused there, which shows that the
  // label counts as a use of it.
  EXPECT_FALSE(Holds(findings, {Rule::UnusedKey, "Languages/en_US.json", label->name}));
}

// Three keys have their own reason to pass: A is translated, B is the same everywhere but
// declared, and C has no letters to translate. The second half takes the reason away from A and B
// in Spanish and expects findings for just those two.
TEST(ContentCheck, EnglishLeftInATableUnlessDeclaredOrWithoutLetters) {
  ContentFixture content;
  content.Write("Resources/Scriptables/Events/ZzA.json", {{"type", 2}, {"key", "Event_ZzA"}});
  content.Write("Resources/Scriptables/Events/ZzB.json", {{"type", 2}, {"key", "Event_ZzB"}});
  content.Write("Resources/Scriptables/Events/ZzC.json", {{"type", 2}, {"key", "Event_ZzC"}});
  for (const char* code :
       {"en_US", "ru_RU", "uk_UA", "de_DE", "es_ES", "fr_FR", "it_IT", "pl_PL", "pt_BR", "tr_TR"}) {
    const bool english = std::string(code) == "en_US";
    content.AddToTable(code, "Event_ZzA", english ? "A fair" : "Fair translated");
    content.AddToTable(code, "Event_ZzB", "Cloud House");  // a brand name
    content.AddToTable(code, "Event_ZzC", "+100 / -50");
  }
  // Read and extended rather than written anew, so that what the shipped file declares still
  // holds. The empty list expected below covers the shipped texts too.
  Json declared = content.Read("Untranslated.json");
  declared["Event_ZzB"] = true;
  content.Write("Untranslated.json", declared);

  Findings findings;
  for (const Finding& f : CheckContent(content.path())) {
    if (f.rule == Rule::Untranslated) findings.push_back(f);
  }
  EXPECT_TRUE(findings.empty()) << Describe(findings);

  content.RemoveFromTable("es_ES", "Event_ZzA");
  content.AddToTable("es_ES", "Event_ZzA", "A fair");
  // True excuses the key in each table, a list only in the tables it names. B is therefore
  // reported for Spanish now, while German stays excused.
  declared["Event_ZzB"] = Json::array({"de_DE"});
  content.Write("Untranslated.json", declared);
  findings = CheckContent(content.path());
  EXPECT_TRUE(Holds(findings, {Rule::Untranslated, "Languages/es_ES.json", "Event_ZzA"}));
  EXPECT_TRUE(Holds(findings, {Rule::Untranslated, "Languages/es_ES.json", "Event_ZzB"}));
  EXPECT_FALSE(Holds(findings, {Rule::Untranslated, "Languages/de_DE.json", "Event_ZzB"}));
  EXPECT_FALSE(Holds(findings, {Rule::Untranslated, "Languages/es_ES.json", "Event_ZzC"}));
}

TEST(ContentCheck, TheCommandFailsWithOneLineAFaultUnlessItsRuleIsAWarning) {
  ContentFixture content;
  content.AddToTable("pl_PL", "Zz_Forgotten", "Zapomniany");
  const std::string assets = content.path().string();
  // Joins both streams, because the test asks what is printed and not where. The text is replaced
  // on each call, so each expectation sees its own run alone.
  auto run = [&](const std::vector<std::string>& args, std::string& text) {
    std::ostringstream out, err;
    const int status = RunContentCheck(args, out, err);
    text = out.str() + err.str();
    return status;
  };
  std::string text;
  EXPECT_EQ(run({"--assets", assets}, text), 1);
  EXPECT_NE(text.find("error: Languages/pl_PL.json: the key \"Zz_Forgotten\" is used by nothing "
                      "[unused-key]\n"),
            std::string::npos)
      << text;

  std::vector<std::string> warned = {"--assets", assets};
  // Turns each rule into a warning. The finding is still printed, but with no rule left that
  // counts as an error the status becomes 0.
  for (Rule rule : AllRules()) {
    warned.push_back("--warn");
    warned.push_back(RuleName(rule));
  }
  EXPECT_EQ(run(warned, text), 0) << text;
  EXPECT_NE(text.find("warning: Languages/pl_PL.json: the key \"Zz_Forgotten\""),
            std::string::npos);
  EXPECT_EQ(text.find("error:"), std::string::npos) << text;

  // Status 2 is for a command that cannot run as asked: a rule name it does not know, an option
  // without its value, a folder that is not there. Findings give 1.
  EXPECT_EQ(run({"--assets", assets, "--warn", "no-such-rule"}, text), 2);
  EXPECT_EQ(run({"--assets"}, text), 2);
  EXPECT_EQ(run({"--assets", (content.path() / "nothing").string()}, text), 2);
}

// Labels and pictures count wherever they stand: under a hidden parent, in a template.
TEST(ContentCheck, ASceneIsWalkedWholeHiddenObjectsAndTemplatesIncluded) {
  HeadlessPlatform platform;
  Engine engine(platform.platform());
  // Built by hand without being registered or loaded, so what the walk finds is exactly what the
  // lines below put in.
  Scene scene(engine, "ZzScene");
  GameObject* panel = scene.CreateObject("Panel");
  panel->SetActive(false);
  panel->CreateChild("Title")->AddComponent<LocalizedText>()->key = "Zz_Title";
  GameObject* card = scene.CreateTemplate("Card");
  card->CreateChild("Name")->AddComponent<LocalizedText>()->key = "Zz_Card";
  card->AddComponent<Image>()->sprite = "zz_card";
  card->AddComponent<MeshRenderer>();  // no mesh: draws nothing, as meant

  ContentUses uses;
  GatherSceneUses(scene, uses);
  std::vector<std::string> keys, sprites;
  for (const NameUse& use : uses.keys) keys.push_back(use.file + ": " + use.where + " " + use.name);
  for (const NameUse& use : uses.sprites) sprites.push_back(use.name);
  // The walk gives the path from the root down, and puts the word template before the path of one.
  // Comparing whole lists also shows that nothing is gathered twice and that the scene's objects
  // come before its templates.
  EXPECT_EQ(keys, (std::vector<std::string>{"scene ZzScene: label of Panel/Title Zz_Title",
                                            "scene ZzScene: label of template Card/Name Zz_Card"}));
  EXPECT_EQ(sprites, std::vector<std::string>{"zz_card"});
  // The renderer on the card names no mesh and so adds no use; an empty name in this list would be
  // looked up as a mesh.
  EXPECT_TRUE(uses.meshes.empty());
}
