#pragma once
#include <string>
#include <string_view>

// The one JSON string escaper of the game, for every file and every line of driver output: quotes,
// backslashes and control characters escaped; valid UTF-8 passed through; a byte that is not part
// of valid UTF-8 becomes U+FFFD, so that the text is always valid JSON and always reads back.
void AppendJsonString(std::string_view text, std::string& out);
