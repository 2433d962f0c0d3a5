#pragma once
#include <string>
#include <string_view>

// A language's line with "{0}" where a value goes, so that each language puts it where its word
// order wants it; a line without the mark gets the value after a space.
std::string FillPattern(std::string line, std::string_view value);
