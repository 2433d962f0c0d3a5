/*
 * Parses JSON while a callback watches the nesting, so that excessive depth and bad syntax both
 * come back as nullopt with a reason, where the caller gave somewhere to put it.
 */
#include "engine/resources/JsonText.h"

std::optional<nlohmann::ordered_json> ParseJsonText(std::string_view text, std::string* error,
                                                    int maxDepth) {
  bool tooDeep = false;
  auto limit = [&](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
    // Returning false only discards values and the parse can still succeed, hence the flag. Depth
    // counts the enclosing arrays and objects: with a limit of 64, a number inside 64 brackets
    // passes, inside 65 it fails.
    if (depth > maxDepth) tooDeep = true;
    return !tooDeep;
  };
  try {
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text.begin(), text.end(), limit);
    if (tooDeep) {
      if (error) *error = "nesting deeper than " + std::to_string(maxDepth) + " levels";
      return std::nullopt;
    }
    return parsed;
  } catch (const nlohmann::ordered_json::exception& e) {
    if (error) *error = tooDeep ? "nesting deeper than " + std::to_string(maxDepth) + " levels" : e.what();
    return std::nullopt;
  }
}
