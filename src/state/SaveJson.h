#pragma once
// The save file's text: one JSON object on one line, members in declaration order, no white
// space, UTF-8 without a byte-order mark. Writer and reader both walk the records' Members lists.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonNumbers.h"
#include "engine/json/JsonString.h"
#include "state/SaveGame.h"

// The file text of a record.
std::string SaveGameToJson(const SaveGame& record);
void AppendSaveGameJson(const SaveGame& record, std::string& out);
// Writes the file text at the start of buffer, over what is there, and returns its length. The
// buffer grows as needed and never shrinks: a store keeps one between saves, so that a large
// record is not laid out in fresh (and freshly cleared) memory every time.
std::size_t WriteSaveGameJson(const SaveGame& record, std::string& buffer);

// Reads file text. Members are taken by name: a missing one keeps its default, an extra one is
// ignored. Malformed JSON, nesting deeper than kJsonMaxDepth (the record itself needs three
// levels), a member of the wrong type, a number outside the 32-bit range or a fraction where an
// integer belongs make the text unreadable: nothing is returned and *error (if given) says why and
// where.
std::optional<SaveGame> SaveGameFromJson(std::string_view text, std::string* error);

// The pieces of the text (AppendJsonString, AppendFloatText, FloatFromParsedDouble) come from
// engine/json, with the reader.
