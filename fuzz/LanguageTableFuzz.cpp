// The language-table reader. Only its documented error (std::runtime_error naming the file)
// leaves it; an accepted table written back reads as the same entries. Where the document
// reader (content, prefs) also accepts the text, it finds the same entries: a later member of
// the same name holds in both. One known difference is counted rather than reported (the
// summary line at exit gives the count): a number beyond the double range (1e999) in a member
// the table does not use, which this reader skips unconverted and the document reader refuses.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "engine/json/JsonString.h"
#include "engine/json/JsonText.h"
#include "frontend/LocalizationJson.h"

using Json = nlohmann::ordered_json;

namespace {

struct Noted {
  long hugeNumberInIgnoredMember = 0;
  ~Noted() {
    std::fprintf(stderr,
                 "language-table and document readers: %ld texts differ on a huge number in an "
                 "ignored member\n",
                 hugeNumberInIgnoredMember);
  }
};
Noted noted;

const std::string kSource = "xx_XX.json";

std::optional<LocalizationData> Parse(std::string_view text, std::string& error) {
  try {
    return ParseLocalizationData(text, kSource);
  } catch (const std::runtime_error& e) {
    error = e.what();
    return std::nullopt;
  }
}

std::string Written(const LocalizationData& table) {
  std::string out = "{\"items\":[";
  for (const LocalizationItem& item : table.items) {
    if (out.back() == '}') out += ',';
    out += "{\"key\":";
    AppendJsonString(item.key, out);
    out += ",\"value\":";
    AppendJsonString(item.value, out);
    out += '}';
  }
  return out + "]}";
}

bool SameEntries(const LocalizationData& a, const LocalizationData& b) {
  if (a.items.size() != b.items.size()) return false;
  for (std::size_t i = 0; i < a.items.size(); ++i) {
    if (a.items[i].key != b.items[i].key || a.items[i].value != b.items[i].value) return false;
  }
  return true;
}

// The entries a document holds, if it is a table.
std::optional<LocalizationData> EntriesOf(const Json& document) {
  if (!document.is_object() || !document.contains("items") || !document["items"].is_array())
    return std::nullopt;
  LocalizationData table;
  for (const Json& item : document["items"]) {
    if (!item.is_object() || !item.contains("key") || !item["key"].is_string() ||
        !item.contains("value") || !item["value"].is_string())
      return std::nullopt;
    table.items.push_back({item["key"].get<std::string>(), item["value"].get<std::string>()});
  }
  return table;
}

void CompareWithDocumentReader(std::string_view text, const std::optional<LocalizationData>& table,
                               const std::string& error) {
  std::string documentError;
  const std::optional<Json> document = ParseJsonText(text, &documentError);
  if (!document) {
    if (!table) return;
    if (documentError.find("outside the range of a number") != std::string::npos) {
      ++noted.hugeNumberInIgnoredMember;
      return;
    }
    Broken("the table reader accepts a text the document reader refuses: " + documentError);
  }
  const std::optional<LocalizationData> entries = EntriesOf(*document);
  if (table.has_value() != entries.has_value())
    Broken("the table and document readers disagree on whether this is a table: " + error);
  if (table && !SameEntries(*table, *entries))
    Broken("the table and document readers find different entries");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = InputText(data, size);
  std::string error;
  const std::optional<LocalizationData> table = Parse(text, error);
  if (!table && error.find(kSource) == std::string::npos)
    Broken("the error does not name the file: " + error);
  CompareWithDocumentReader(text, table, error);
  if (!table) return 0;

  const std::string written = Written(*table);
  std::string againError;
  const std::optional<LocalizationData> again = Parse(written, againError);
  if (!again) Broken("a written table does not read: " + againError);
  if (!SameEntries(*table, *again)) Broken("a written table reads as other entries");
  return 0;
}
