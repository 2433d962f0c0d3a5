#include "frontend/LocalizationJson.h"

#include <stdexcept>

#include "engine/resources/JsonText.h"

[[noreturn]] static void Fail(const std::string& source, const std::string& what) {
  throw std::runtime_error("Language file " + source + ": " + what);
}

static std::string TextMember(const nlohmann::ordered_json& entry, const char* name,
                              const std::string& source, std::size_t index) {
  const auto found = entry.find(name);
  if (found == entry.end() || !found->is_string()) {
    Fail(source, "items[" + std::to_string(index) + "]." + name + " is not a text");
  }
  return found->get<std::string>();
}

LocalizationData ParseLocalizationData(std::string_view text, const std::string& source) {
  std::string error;
  std::optional<nlohmann::ordered_json> json = ParseJsonText(text, &error);
  if (!json) Fail(source, error);
  if (!json->is_object()) Fail(source, "not a JSON object");
  const auto items = json->find("items");
  if (items == json->end() || !items->is_array()) Fail(source, "items is not a list");
  LocalizationData data;
  data.items.reserve(items->size());
  for (std::size_t i = 0; i < items->size(); ++i) {
    const nlohmann::ordered_json& entry = (*items)[i];
    if (!entry.is_object()) Fail(source, "items[" + std::to_string(i) + "] is not an object");
    data.items.push_back({TextMember(entry, "key", source, i), TextMember(entry, "value", source, i)});
  }
  return data;
}
