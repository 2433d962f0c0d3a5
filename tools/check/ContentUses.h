#pragma once
#include <string>
#include <vector>

// A name that content or a scene uses: a language-table key, a sprite or a mesh, and where it is
// used, for the message that names it.
struct NameUse {
  std::string name;
  std::string file;   // the file that names it, "scene MainScene" or "the game's code"
  std::string where;  // "CharacterInfo.key", "label of Canvas/Title", ...
};

// What the content and the scenes use, gathered for the checks of the tables and of the
// renderer's names.
struct ContentUses {
  std::vector<NameUse> keys;
  std::vector<NameUse> sprites;
  std::vector<NameUse> meshes;
};
