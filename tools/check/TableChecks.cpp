/*
 * Compares the language tables with the keys in use and with the fallback language's texts. The
 * declared exceptions are read first, then each table in the order of kLanguageCodes. Missing and
 * unused keys are collected across the tables and reported once a key at the end, while copied
 * texts are reported table by table. A file that cannot be read or parsed becomes a finding and
 * the remaining tables are still checked.
 */
#include "check/TableChecks.h"

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/json/JsonText.h"
#include "engine/platform/FileKeeping.h"
#include "engine/resources/ContentLimits.h"
#include "frontend/LanguageCodes.h"
#include "frontend/LocalizationJson.h"

namespace fs = std::filesystem;

static const char* const kUntranslatedFile = "Untranslated.json";

// Key -> the languages in which its text may stay as in en_US (empty: all of them).
using Untranslated = std::map<std::string, std::set<std::string>>;

static Untranslated ReadUntranslated(const fs::path& assets, Findings& findings) {
  Untranslated declared;
  const FileRead read = ReadRegularFile(assets / kUntranslatedFile, kMaxContentFileBytes);
  if (read.outcome == FileRead::Missing) return declared;  // nothing declared
  if (read.outcome != FileRead::Read) {
    findings.push_back({Rule::Parse, kUntranslatedFile, "cannot be read: " + read.reason});
    return declared;
  }
  std::string reason;
  const std::optional<nlohmann::ordered_json> json = ParseJsonText(read.text, &reason);
  if (!json || !json->is_object()) {
    findings.push_back({Rule::Parse, kUntranslatedFile,
                        json ? "is not a JSON object" : "does not parse: " + reason});
    return declared;
  }
  for (const auto& [key, value] : json->items()) {
    // The entry is made before its value is judged. An empty set already means every language, so
    // true needs nothing more, while a value that does not fit has to be erased again below.
    std::set<std::string>& languages = declared[key];
    if (value.is_boolean() && value.get<bool>()) continue;
    bool fits = value.is_array();
    if (fits) {
      for (const auto& code : value) {
        // Once false, fits stays false: a list of one good code and the number 5 is refused as a
        // whole.
        fits = fits && code.is_string() && IsLanguageCode(code.get<std::string>());
        if (fits) languages.insert(code.get<std::string>());
      }
    }
    // An empty list is refused as well, since its empty set would otherwise excuse the key in
    // every language.
    if (!fits || languages.empty()) {
      findings.push_back({Rule::Field, kUntranslatedFile,
                          "\"" + key + "\": expected true or a list of language codes"});
      declared.erase(key);
    }
  }
  return declared;
}

// Texts with no letter (numbers, signs) read the same in every language.
static bool HasLetter(const std::string& text) {
  // The unsigned type matters: isalpha is undefined for negative values, and bytes from 0x80 up,
  // the parts of non-ASCII UTF-8 characters, count as letters. "{0}/3" has none and "é" does.
  for (unsigned char c : text) {
    if (std::isalpha(c) || c >= 0x80) return true;
  }
  return false;
}

struct Table {
  std::string file;
  std::map<std::string, std::string> values;
};

// Returns nothing when the file cannot be read or parsed, after adding a finding. Faults in single
// keys are reported too, but the table is still returned.
static std::optional<Table> ReadTable(const fs::path& assets, std::string_view code,
                                      Findings& findings) {
  Table table;
  table.file = "Languages/" + std::string(code) + ".json";
  if (const std::string what = NotARegularFile((assets / table.file).string()); !what.empty()) {
    findings.push_back(
        {Rule::Parse, table.file, "is " + what + ", not a regular file: the game cannot read it"});
    return std::nullopt;
  }
  const FileRead read = ReadRegularFile(assets / table.file, kMaxContentFileBytes);
  if (read.outcome != FileRead::Read) {
    findings.push_back({Rule::Parse, table.file,
                        read.outcome == FileRead::Missing ? std::string("cannot be read")
                                                          : "cannot be read: " + read.reason});
    return std::nullopt;
  }
  LocalizationData data;
  try {
    data = ParseLocalizationData(read.text, table.file);
  } catch (const std::exception& e) {
    // The reader names the file itself: keep what follows.
    std::string what = e.what();
    const std::string prefix = "Language file " + table.file + ": ";
    // The prefix is cut only at the very start; a message worded otherwise is kept whole.
    if (what.rfind(prefix, 0) == 0) what.erase(0, prefix.size());
    findings.push_back({Rule::Parse, table.file, "does not parse: " + what});
    return std::nullopt;
  }
  std::map<std::string, std::size_t> first;
  for (std::size_t i = 0; i < data.items.size(); ++i) {
    const LocalizationItem& item = data.items[i];
    // A key with a faulty name is reported but not dropped, so it still takes part in the
    // duplicate and usage checks.
    if (std::string fault = NameFault(item.key, "items[" + std::to_string(i) + "].key");
        !fault.empty()) {
      findings.push_back({Rule::Range, table.file, std::move(fault)});
    }
    // Remembers where each key first stood. A key at 2, 7 and 9 gives two findings, items[2] with
    // items[7] and items[2] with items[9], and the value at 2 is the one kept.
    const auto [at, fresh] = first.emplace(item.key, i);
    if (!fresh) {
      findings.push_back({Rule::DuplicateKey, table.file,
                          "the key \"" + CutForLog(item.key) + "\" twice (items[" +
                              std::to_string(at->second) + "] and items[" + std::to_string(i) +
                              "])"});
      continue;
    }
    table.values.emplace(item.key, item.value);
  }
  return table;
}

// "" when only the first table is meant; else the others by their codes, or all of them.
static std::string AlsoIn(const std::vector<std::string>& codes, const char* verb) {
  if (codes.size() <= 1) return "";
  if (codes.size() == kLanguageCodes.size()) return std::string("; ") + verb + " every other table";
  std::string text = std::string("; ") + verb + " ";
  for (std::size_t i = 1; i < codes.size(); ++i) text += (i > 1 ? ", " : "") + codes[i];
  return text;
}

static std::string TableFile(const std::string& code) {
  return "Languages/" + code + ".json";
}

void CheckTables(const fs::path& assets, const std::vector<NameUse>& keys, Findings& findings) {
  const Untranslated untranslated = ReadUntranslated(assets, findings);
  // Key -> its first use, for the message.
  std::map<std::string, const NameUse*> used;
  // Since emplace does not replace, the first use of a key stays. The map points into keys, which
  // must not change while it is in use.
  for (const NameUse& use : keys) used.emplace(use.name, &use);

  // A key missing from (or unused in) several tables is one fault: one line names them all.
  std::map<std::string, std::vector<std::string>> lacking, unused;
  std::optional<Table> english;
  for (std::string_view code : kLanguageCodes) {
    const std::optional<Table> table = ReadTable(assets, code, findings);
    // An unreadable table already has its finding; going on would list every used key as missing
    // from it.
    if (!table) continue;
    for (const auto& [key, use] : used) {
      if (!table->values.count(key)) lacking[key].emplace_back(code);
    }
    for (const auto& [key, value] : table->values) {
      if (!used.count(key)) unused[key].emplace_back(code);
    }
    if (code == kFallbackLanguageCode) {
      // Kept for the tables that follow. The comparison below needs it, so a table read before it,
      // or any table when it could not be read, is not compared.
      english = table;
      continue;
    }
    if (!english) continue;
    for (const auto& [key, value] : table->values) {
      const auto inEnglish = english->values.find(key);
      if (inEnglish == english->values.end() || inEnglish->second != value || !HasLetter(value))
        continue;
      const auto declared = untranslated.find(key);
      // An empty set excuses every language, a filled one only those it lists.
      if (declared != untranslated.end() &&
          (declared->second.empty() || declared->second.count(std::string(code))))
        continue;
      findings.push_back({Rule::Untranslated, table->file,
                          "the key \"" + key + "\" reads as in en_US: \"" + value + "\""});
    }
  }
  for (const auto& [key, codes] : lacking) {
    // Every key in lacking came from used, so at() finds it. The codes stand in reading order, and
    // the finding is filed under the first table that lacks the key.
    const NameUse& use = *used.at(key);
    findings.push_back({Rule::MissingKey, TableFile(codes.front()),
                        "lacks the key \"" + key + "\" (used by " + use.file + ": " + use.where +
                            ")" + AlsoIn(codes, "so does")});
  }
  for (const auto& [key, codes] : unused) {
    findings.push_back(
        {Rule::UnusedKey, TableFile(codes.front()),
         "the key \"" + key + "\" is used by nothing" + AlsoIn(codes, "it is also in")});
  }
  for (const auto& [key, languages] : untranslated) {
    // A key held by a table that was read is either in used or in unused, so a declared key in
    // neither was found in no table.
    if (!used.count(key) && !unused.count(key))
      findings.push_back({Rule::Untranslated, kUntranslatedFile,
                          "declares the key \"" + key + "\", which no table holds"});
  }
}
