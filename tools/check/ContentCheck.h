#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "check/ContentUses.h"
#include "check/Findings.h"

// What the assets, the scenes and the game's code use; the assets' own faults go to findings.
ContentUses GatherUses(const std::filesystem::path& assets, Findings& findings);

// Every check of the content folder (assets/): its assets, the scenes the game registers, the
// renderer's names and the language tables. Findings come in that order.
Findings CheckContent(const std::filesystem::path& assets);

// The command: mistmarket-check [--assets DIR] [--warn RULE]...; prints one line a finding
// ("error: FILE: MESSAGE [RULE]", or "warning: ..." for a rule given to --warn) and returns 0
// when there is no error, 1 when there is one, 2 for a bad command line.
int RunContentCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
