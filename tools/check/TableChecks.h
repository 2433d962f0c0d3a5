#pragma once
#include <filesystem>
#include <vector>

#include "check/ContentUses.h"
#include "check/Findings.h"

// Checks the ten language tables against the keys in use (keys: from content, scenes and code):
// every key in every table, no key twice, no key that nothing uses, and no English text left in
// another table, except where <assets>/Untranslated.json declares a key's text to be the same.
void CheckTables(const std::filesystem::path& assets, const std::vector<NameUse>& keys,
                 Findings& findings);
