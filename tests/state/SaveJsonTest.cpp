/*
 * Checks the text form of a saved game in both directions. Writing is pinned to exact lines, with
 * members in declaration order, floats in their shortest form and strings escaped; reading is
 * checked by taking that text back and comparing the record. The numbers and strings are first
 * tested alone through AppendFloatText and AppendJsonString, then inside a whole record. The last
 * test feeds the reader text the store would not write and expects either a given record or an
 * exact error message.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "state/SampleSaves.h"
#include "state/SaveJson.h"

// The writers append to a string they are given; this helper and the next start from an empty one,
// so a test sees only the text just added.
static std::string FloatText(float f) {
  std::string out;
  AppendFloatText(f, out);
  return out;
}

static std::string JsonString(std::string_view s) {
  std::string out;
  AppendJsonString(s, out);
  return out;
}

// Reads the text as the reader does: parse the decimal text as a double, then to a float.
static float ReadBack(const std::string& text) {
  // The value is rounded twice, once to double and once to float. FloatFromParsedDouble has to
  // give the float that a direct reading of the text would give.
  double d = 0;
  std::from_chars(text.data(), text.data() + text.size(), d);
  return FloatFromParsedDouble(d).value();
}

TEST(SaveJsonTest, DefaultRecordWritesTheDocumentedLine) {
  EXPECT_EQ(SaveGameToJson(SaveGame{}), kDefaultLine);
}

TEST(SaveJsonTest, PlayedRecordWritesInDeclarationOrderAndReadsBackEqual) {
  // The sample record fills every list and gives the numbers values other than zero, so a lost or
  // swapped member shows in the text.
  const SaveGame played = Played();
  const std::string text = SaveGameToJson(played);
  EXPECT_EQ(
      text,
      R"({"liquids":[{"id":"0b9d7a52-3f7e-4c1a-9a55-0c1e2d3f4a5b","LiquidName":"MangoIce","count":120},)"
      R"({"id":"1c2e3f40-5a6b-4c7d-8e9f-a0b1c2d3e4f5","LiquidName":"Berry","count":90},)"
      R"({"id":"2d3f4051-6b7c-4d8e-9fa0-b1c2d3e4f506","LiquidName":"MangoIce","count":120}],)"
      R"("vapes":[{"id":"3e405162-7c8d-4e9f-a0b1-c2d3e4f50617","vapeName":"PodX","count":400},)"
      R"({"id":"4f516273-8d9e-4fa0-b1c2-d3e4f5061728","vapeName":"Tank","count":650}],)"
      R"("organizationsSaves":[{"nameOrganization":"Cloud"},{"nameOrganization":"Drip"}],)"
      R"("characterSaves":[{"key":"Anna","isSelect":false},{"key":"Boris","isSelect":true}],)"
      R"("flyLiquid":{"amountCoin":31,"amountPipe":7,"amountGame":4},)"
      R"("clicker":{"amountBottle":12,"amountCoin":300,"amountTime":3.75,"amountWin":2,"amountGame":5},)"
      R"("elusive":{"amountScore":88,"amountCoin":45,"amountTime":0.1,"amountGame":3},)"
      R"("money":1520,"rutation":-15,"sound":true,"music":false,"vibration":true,)"
      R"("amountAdsCheck":4,"isPromt":true})");
  std::string error;
  const std::optional<SaveGame> back = SaveGameFromJson(text, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, played);
  // A few members are also checked one by one, so that the test does not rest on the record's own
  // comparison alone.
  EXPECT_EQ(back->rutation, -15);
  EXPECT_EQ(back->clicker.amountTime, 3.75f);
  EXPECT_EQ(back->elusive.amountTime, 0.1f);
  EXPECT_EQ(back->liquids[1].LiquidName, "Berry");
  EXPECT_EQ(back->vapes[1].vapeName, "Tank");
}

TEST(SaveJsonTest, ReflectListsTheMembersOnceInDeclarationOrderAndCopies) {
  SaveGame g = Played();
  std::vector<std::string> names;
  // The names in the list are the very names written to the file, so renaming or reordering a
  // member changes the saved text.
  for (const FieldRef& f : ListFields(g)) names.emplace_back(f.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"liquids", "vapes", "organizationsSaves", "characterSaves",
                                      "flyLiquid", "clicker", "elusive", "money", "rutation",
                                      "sound", "music", "vibration", "amountAdsCheck", "isPromt"}));
  // CopyFields wants a remap for references to objects and components. This one hands each back
  // unchanged, since only plain values are copied here.
  struct NoRemap final : ObjectRemap {
    GameObject* Map(GameObject* o) const override { return o; }
    Component* Map(Component* c) const override { return c; }
  };
  SaveGame copy;
  // The target comes first and the source second.
  CopyFields(ListFields(copy), ListFields(g), NoRemap());
  EXPECT_EQ(copy, g);
}

TEST(SaveJsonTest, FloatsAreTheShortestTextWithAFractionAndReadBackBitForBit) {
  const float denormMin = std::numeric_limits<float>::denorm_min();
  const float max = std::numeric_limits<float>::max();
  EXPECT_EQ(FloatText(0.0f), "0.0");
  // The sign of zero is kept, or the bits would not survive the round trip.
  EXPECT_EQ(FloatText(-0.0f), "-0.0");
  EXPECT_EQ(FloatText(3.75f), "3.75");
  EXPECT_EQ(FloatText(6.75f), "6.75");
  EXPECT_EQ(FloatText(0.1f), "0.1");
  // A whole number still gets ".0", and large or tiny values are written out in digits, without an
  // exponent.
  EXPECT_EQ(FloatText(12.0f), "12.0");
  EXPECT_EQ(FloatText(1e20f), "100000000000000000000.0");
  // The smallest float is about 1.4e-45, but the single digit of 1e-45 is enough to identify it:
  // 44 zeros after the point, then 1.
  EXPECT_EQ(FloatText(denormMin), "0." + std::string(44, '0') + "1");
  // JSON has no form for NaN or infinity. NaN becomes zero, and an infinity becomes the largest
  // float of the same sign.
  EXPECT_EQ(FloatText(std::nanf("")), "0.0");
  EXPECT_EQ(FloatText(std::numeric_limits<float>::infinity()), FloatText(max));
  EXPECT_EQ(FloatText(-std::numeric_limits<float>::infinity()), FloatText(-max));

  // Decimal -> double -> float differs from decimal -> float for exactly one positive float; the
  // reader resolves it.
  float tricky = 0;
  const std::string trickyText = "0.00000000000000000000000007038531";
  std::from_chars(trickyText.data(), trickyText.data() + trickyText.size(), tricky);
  // Confirms that this text really is the shortest form of the float, so the writer can produce it
  // in a real file.
  ASSERT_EQ(FloatText(tricky), trickyText);
  // The plain route through double must miss the float here; if it did not, the sample would prove
  // nothing.
  ASSERT_NE(std::bit_cast<std::uint32_t>(static_cast<float>(std::stod(trickyText))),
            std::bit_cast<std::uint32_t>(tricky))
      << "the double rounding this guards against";

  // Edge values come first: both zeros, the smallest and largest floats, and the smallest normal
  // one. 16777217 is 2^24 + 1, which a float cannot hold, so it is stored as 16777216.
  std::vector<float> samples = {0.0f,        -0.0f, 3.75f,  0.1f,    denormMin,
                                max,         -max,  tricky, -tricky, 1.17549435e-38f,
                                16777217.0f, 0.3f,  2.5e-7f};
  // The fixed seed gives the same samples on every run, so a failure can be repeated.
  std::mt19937 bits(42);
  while (samples.size() < 100000) {
    // Random bit patterns reach all exponents evenly, where random values would crowd into a few.
    // About one in 256 is an infinity or NaN and is skipped.
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    if (std::isfinite(f)) samples.push_back(f);
  }
  for (const float f : samples) {
    // Bits are compared because -0.0 == 0.0 would hide a lost sign. ASSERT stops at the first bad
    // sample rather than reporting thousands.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(ReadBack(FloatText(f))), std::bit_cast<std::uint32_t>(f))
        << FloatText(f);
  }

  // Through the whole reader too.
  SaveGame g;
  g.clicker.amountTime = tricky;
  g.elusive.amountTime = -denormMin;
  // The second argument may be null when the message is not wanted.
  const std::optional<SaveGame> back = SaveGameFromJson(SaveGameToJson(g), nullptr);
  ASSERT_TRUE(back);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(back->clicker.amountTime),
            std::bit_cast<std::uint32_t>(tricky));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(back->elusive.amountTime),
            std::bit_cast<std::uint32_t>(-denormMin));
}

TEST(SaveJsonTest, StringsAreEscapedAndUtf8PassesThrough) {
  EXPECT_EQ(JsonString(R"(say "hi")"), R"("say \"hi\"")");
  EXPECT_EQ(JsonString(R"(C:\saves)"), R"("C:\\saves")");
  EXPECT_EQ(JsonString("a\nb\rc\td\be\ff"), R"("a\nb\rc\td\be\ff")");
  // The length is given because the text holds a zero byte, at which a plain literal would be cut
  // off.
  EXPECT_EQ(JsonString(std::string("\x01\x1f\x00", 3)), R"("\u0001\u001f\u0000")");
  // JSON requires escapes only for control characters below 0x20, so 0x7f is written as it is.
  EXPECT_EQ(JsonString("\x7f"), "\"\x7f\"");
  EXPECT_EQ(JsonString("Жидкость € 😀 日本"), "\"Жидкость € 😀 日本\"");
  // Bytes that are not UTF-8 (a stray byte, a lone continuation, an overlong form, a surrogate, a
  // cut sequence, above U+10FFFF) become U+FFFD each, so that the file always reads back.
  EXPECT_EQ(JsonString("a\xff"
                       "b"),
            "\"a\xEF\xBF\xBD"
            "b\"");
  EXPECT_EQ(JsonString("\x80"), "\"\xEF\xBF\xBD\"");
  // The two bytes form no valid character together, so each is replaced on its own and two marks
  // come out.
  EXPECT_EQ(JsonString("\xC0\xAF"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");
  // Four bytes are the opening quote and one three-byte U+FFFD. Only the first replacement is
  // checked, and how many follow is left open.
  EXPECT_EQ(JsonString("\xED\xA0\x80").substr(0, 4), "\"\xEF\xBF\xBD");
  EXPECT_EQ(JsonString("\xE2\x82"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");
  EXPECT_EQ(JsonString("\xF4\x90\x80\x80").substr(0, 4), "\"\xEF\xBF\xBD");

  SaveGame g;
  // One string with a quote, a backslash, a slash, control characters and UTF-8 of two, three and
  // four bytes, to go through both writer and reader.
  const std::string awkward = std::string("q\"b\\s/n\nc\x01\x1f z\x7f Ж€😀");
  g.liquids.emplace_back(awkward, "Жидкость", 1);
  g.characterSaves.emplace_back("\"\\");
  const std::string text = SaveGameToJson(g);
  std::string error;
  const std::optional<SaveGame> back = SaveGameFromJson(text, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, g);

  // Replacing a bad byte loses it: the name reads back changed, but the rest of the game stays
  // readable.
  g.liquids[0].LiquidName = "bad\xff";
  const std::optional<SaveGame> replaced = SaveGameFromJson(SaveGameToJson(g), &error);
  ASSERT_TRUE(replaced) << error;
  EXPECT_EQ(replaced->liquids[0].LiquidName, "bad\xEF\xBF\xBD");
}

// Every way a file can differ from what this store writes.
TEST(SaveJsonTest, ReadingTakesMembersByNameAndRejectsWhatItCannotHold) {
  struct Case {
    const char* name;
    std::string text;
    const char* error;  // the whole message; null: reads, and check holds
    std::function<bool(const SaveGame&)> check;
  };
  // The reader allows 16 levels. Ten arrays inside the outer object make 11 and pass; forty do
  // not, even inside a member that would be skipped.
  const std::string deepArrays = std::string(40, '[') + std::string(40, ']');
  const std::string shallowArrays = std::string(10, '[') + std::string(10, ']');
  // Byte positions in the messages count from 0: {"money": is nine bytes long, so text cut there
  // fails at byte 9. In {"money":01} the 0 at byte 9 is already a whole number, so the 1 at byte
  // 10 is the error. List indexes also start at 0, so liquids[1] is the second entry. Numbers are
  // quoted as the file spells them, such as 5.0 or 1e2.
  const std::vector<Case> cases = {
      // missing and extra members
      {"empty object: all defaults", "{}", nullptr,
       [](const SaveGame& g) { return g == SaveGame{}; }},
      {"some members", R"({"money":5,"isPromt":true})", nullptr,
       [](const SaveGame& g) {
         // Built from a default record, so the comparison also proves that members absent from the
         // text kept their defaults.
         SaveGame want;
         want.money = 5;
         want.isPromt = true;
         return g == want;
       }},
      {"entry lacking members", R"({"liquids":[{"LiquidName":"Berry"}],"characterSaves":[{}]})",
       nullptr,
       [](const SaveGame& g) {
         // Members the entry lacks come out as an empty string and 0; the entry itself is kept.
         return g.liquids == std::vector<Liquids>{Liquids("", "Berry", 0)} &&
                g.characterSaves == std::vector<CharacterSave>{CharacterSave("")};
       }},
      {"statistics record lacking members", R"({"clicker":{"amountWin":2}})", nullptr,
       [](const SaveGame& g) { return g.clicker.amountWin == 2 && g.clicker.amountTime == 0; }},
      {"extra members anywhere",
       R"({"version":3,"money":1,"extra":{"a":[1,{"b":null}]},)"
       R"("vapes":[{"id":"x","vapeName":"Tank","count":2,"colour":"red"}],"flyLiquid":{"speed":1.5}})",
       nullptr,
       [](const SaveGame& g) {
         // Unknown members are skipped at the top level, in list entries and in nested records
         // alike. They must still be well formed: a later case fails on [1,] in one.
         return g.money == 1 && g.vapes == std::vector<Vape>{Vape("x", "Tank", 2)};
       }},
      {"members in another order", R"({"isPromt":true,"rutation":-3,"money":7,"liquids":[]})",
       nullptr, [](const SaveGame& g) { return g.isPromt && g.rutation == -3 && g.money == 7; }},
      {"extra member nested ten deep", R"({"x":)" + shallowArrays + R"(,"money":2})", nullptr,
       [](const SaveGame& g) { return g.money == 2; }},
      {"a float member given as an integer",
       R"({"clicker":{"amountTime":4},"elusive":{"amountTime":-2}})", nullptr,
       [](const SaveGame& g) {
         // An integer is accepted for a float member, but not the reverse: 5.0 for an integer
         // member is refused below, although its value is whole.
         return g.clicker.amountTime == 4.0f && g.elusive.amountTime == -2.0f;
       }},
      {"32-bit limits", R"({"money":2147483647,"rutation":-2147483648})", nullptr,
       [](const SaveGame& g) {
         // Both limits themselves are accepted; the cases one step beyond them are refused further
         // down.
         return g.money == std::numeric_limits<std::int32_t>::max() &&
                g.rutation == std::numeric_limits<std::int32_t>::min();
       }},
      {"float near its limit", R"({"elusive":{"amountTime":3.4028235e38}})", nullptr,
       [](const SaveGame& g) { return g.elusive.amountTime == std::numeric_limits<float>::max(); }},
      {"escapes decoded, also in member names",
       R"({"mon\u0065y":4,"liquids":[{"LiquidName":"a\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00"}]})",
       nullptr,
       [](const SaveGame& g) {
         return g.money == 4 && g.liquids.size() == 1 &&
                g.liquids[0].LiquidName == "a\"\\/\b\f\n\r\t\u00e9\U0001F600";
       }},
      {"white space between tokens", "{ \"money\" : 1 ,\n\t\"vapes\" : [ ] ,\r\"sound\":true }\n",
       nullptr, [](const SaveGame& g) { return g.money == 1 && g.sound; }},
      {"byte-order mark", "\xEF\xBB\xBF{\"money\":3}", nullptr,
       [](const SaveGame& g) { return g.money == 3; }},
      // wrong types
      {"integer as a string", R"({"money":"5"})", "money: expected an integer, found a string", {}},
      {"integer as null",
       R"({"amountAdsCheck":null})",
       "amountAdsCheck: expected an integer, found null",
       {}},
      {"boolean as a number", R"({"sound":1})", "sound: expected true or false, found 1", {}},
      {"list as an object", R"({"liquids":{}})", "liquids: expected a list, found an object", {}},
      {"list element not an object",
       R"({"vapes":[1]})",
       "vapes[0]: expected an object, found 1",
       {}},
      {"record as a list",
       R"({"flyLiquid":[]})",
       "flyLiquid: expected an object, found a list",
       {}},
      {"entry member of the wrong type",
       R"({"liquids":[{"id":"a","LiquidName":"b","count":1},{"count":"many"}]})",
       "liquids[1].count: expected an integer, found a string",
       {}},
      {"text as a number",
       R"({"characterSaves":[{"key":5}]})",
       "characterSaves[0].key: expected a string, found 5",
       {}},
      {"float as a string",
       R"({"clicker":{"amountTime":"fast"}})",
       "clicker.amountTime: expected a number, found a string",
       {}},
      {"top level a list", "[]", "the text holds a list, not an object", {}},
      {"top level a number", "5", "the text holds 5, not an object", {}},
      // out of range, and fractions where an integer belongs
      {"above the 32-bit range",
       R"({"money":2147483648})",
       "money: 2147483648 is outside the 32-bit integer range",
       {}},
      {"below the 32-bit range",
       R"({"rutation":-2147483649})",
       "rutation: -2147483649 is outside the 32-bit integer range",
       {}},
      {"above the 64-bit range",
       R"({"money":18446744073709551616})",
       "money: 18446744073709551616 is outside the 32-bit integer range",
       {}},
      {"largest unsigned",
       R"({"money":18446744073709551615})",
       "money: 18446744073709551615 is outside the 32-bit integer range",
       {}},
      {"fraction", R"({"money":1.5})", "money: expected an integer, found 1.5", {}},
      {"whole number with a fraction part",
       R"({"flyLiquid":{"amountGame":5.0}})",
       "flyLiquid.amountGame: expected an integer, found 5.0",
       {}},
      {"exponent", R"({"money":1e2})", "money: expected an integer, found 1e2", {}},
      {"float above its range",
       R"({"elusive":{"amountTime":1e39}})",
       "elusive.amountTime: 1e39 is outside the 32-bit floating-point range",
       {}},
      {"float far above its range",
       R"({"elusive":{"amountTime":1e400}})",
       "elusive.amountTime: 1e400 is outside the 32-bit floating-point range",
       {}},
      // malformed
      {"empty text", "", "parse error at byte 0: the text ends where a value belongs", {}},
      {"cut short",
       R"({"money":)",
       "parse error at byte 9: the text ends where a value belongs",
       {}},
      {"trailing comma", R"({"money":1,})", "parse error at byte 11: expected a member name", {}},
      {"trailing text", R"({} x)", "parse error at byte 3: text after the object", {}},
      {"two objects", R"({}{})", "parse error at byte 2: text after the object", {}},
      {"single quotes", R"({'money':1})", "parse error at byte 1: expected a member name", {}},
      {"not UTF-8 in a string",
       "{\"liquids\":[{\"id\":\"\xff\"}]}",
       "parse error at byte 19: a string that is not UTF-8",
       {}},
      {"unescaped control character",
       "{\"money\":1,\"x\":\"a\nb\"}",
       "parse error at byte 17: a control character in a string",
       {}},
      // too deep
      {"nesting forty deep", R"({"x":)" + deepArrays + "}", "nesting deeper than 16 levels", {}},
      {"nesting a hundred thousand deep",
       R"({"x":)" + std::string(100000, '['),
       "nesting deeper than 16 levels",
       {}},
      {"leading zero", R"({"money":01})", "parse error at byte 10: expected ',' or '}'", {}},
      {"plus sign", R"({"money":+1})", "parse error at byte 9: unexpected character", {}},
      {"bare minus", R"({"money":-})", "parse error at byte 10: invalid number", {}},
      {"misspelt literal", R"({"sound":tru})", "parse error at byte 9: unexpected character", {}},
      {"malformed extra member",
       R"({"x":[1,],"money":1})",
       "parse error at byte 8: unexpected character",
       {}},
      {"member name not a string",
       R"({money:1})",
       "parse error at byte 1: expected a member name",
       {}},
      {"unknown escape",
       R"({"liquids":[{"id":"\x"}]})",
       "parse error at byte 21: an unknown escape in a string",
       {}},
      {"lone low surrogate",
       R"({"liquids":[{"id":"\udc00"}]})",
       "parse error at byte 25: a lone low surrogate in a string",
       {}},
      {"lone surrogate",
       R"({"liquids":[{"id":"\ud800"}]})",
       "parse error at byte 25: a lone high surrogate in a string",
       {}},
  };
  for (const Case& c : cases) {
    // Adds the case's name to any failure below, since the loop shares the same lines for all of
    // them.
    SCOPED_TRACE(c.name);
    std::string error;
    const std::optional<SaveGame> read = SaveGameFromJson(c.text, &error);
    if (!c.error) {
      ASSERT_TRUE(read) << error;
      EXPECT_TRUE(c.check(*read));
    } else {
      EXPECT_FALSE(read);
      // The whole message is compared, so any change of wording, path or byte position has to be
      // made in the table as well.
      EXPECT_EQ(error, c.error);
    }
  }
}
