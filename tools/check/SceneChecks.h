#pragma once
#include <filesystem>

#include "check/ContentUses.h"
#include "check/Findings.h"

// Builds every scene the game registers, without running it, and gathers what its objects and
// templates use, hidden ones too: the keys of its localized labels, its sprites and meshes. A scene
// that cannot be built is a finding.
void CheckScenes(const std::filesystem::path& assets, Findings& findings, ContentUses& uses);

class Scene;

// What one built scene uses: every object of its tree and of its templates, hidden ones too.
void GatherSceneUses(const Scene& scene, ContentUses& uses);
