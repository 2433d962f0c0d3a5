#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Parses JSON text from outside (files, prefs) with a bound on nesting, because a deeply nested
// document would overflow the stack when it is later walked or dumped.
inline constexpr int kJsonMaxDepth = 64;

std::optional<nlohmann::ordered_json> ParseJsonText(std::string_view text, std::string* error,
                                                    int maxDepth = kJsonMaxDepth);
