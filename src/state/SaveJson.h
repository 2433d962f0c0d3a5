#pragma once
// The save file's text: one JSON object on one line, members in declaration order, no white
// space, UTF-8 without a byte-order mark. Writer and reader both walk the records' Members lists.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "state/SaveGame.h"

// Deeper nesting than this makes a file unreadable. The record itself needs three levels (the
// record, a list, an entry); the rest is room for members that the reader ignores.
inline constexpr int kSaveJsonMaxDepth = 16;

// The file text of a record.
std::string SaveGameToJson(const SaveGame& record);
void AppendSaveGameJson(const SaveGame& record, std::string& out);
// Writes the file text at the start of buffer, over what is there, and returns its length. The
// buffer grows as needed and never shrinks: a store keeps one between saves, so that a large
// record is not laid out in fresh (and freshly cleared) memory every time.
std::size_t WriteSaveGameJson(const SaveGame& record, std::string& buffer);

// Reads file text. Members are taken by name: a missing one keeps its default, an extra one is
// ignored. Malformed JSON, nesting deeper than kSaveJsonMaxDepth, a member of the wrong type, a
// number outside the 32-bit range or a fraction where an integer belongs make the text
// unreadable: nothing is returned and *error (if given) says why and where.
std::optional<SaveGame> SaveGameFromJson(std::string_view text, std::string* error);

// ---- the pieces, for tests ----
// A JSON string: quotes, backslashes and control characters escaped; valid UTF-8 passed through;
// a byte that is not part of valid UTF-8 becomes U+FFFD, so that the text always reads back.
void AppendJsonString(std::string_view text, std::string& out);
// The shortest decimal text that reads back as the same float, always with a fraction part
// ("0.0", "3.75", "0.1"), never with an exponent. JSON has no NaN or infinities: NaN is written
// as 0.0 and an infinity as the largest finite float of its sign.
void AppendFloatText(float value, std::string& out);
// The float that the decimal text of value meant, where value is that text read as a double;
// nothing if it lies outside the float range.
std::optional<float> FloatFromParsedDouble(double value);
