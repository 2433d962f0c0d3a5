#pragma once
#include <filesystem>

#include "check/ContentUses.h"
#include "check/Findings.h"

// Reads every resource folder of the content as the game does and checks each asset on its own
// and against the others: fields, enumerations, product names, organizations named by products,
// sellers in both folders. The keys, sprites and meshes the assets use go to uses.
void CheckAssets(const std::filesystem::path& assets, Findings& findings, ContentUses& uses);
