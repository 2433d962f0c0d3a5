#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonReader.h"

// Reads JSON text from outside (content, prefs) into a document, with the game's one reader and
// its nesting limit (kJsonMaxDepth). Numbers are typed as a parsed document types them: a
// whole number as unsigned when it is not negative, else signed, else (too large, or with a
// fraction or an exponent) as a double; a number beyond the double range makes the text
// unreadable, as does a member name given twice in one object (JsonReader::MemberName).
std::optional<nlohmann::ordered_json> ParseJsonText(std::string_view text, std::string* error);
