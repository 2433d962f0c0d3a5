#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the content checker looks for, one name a rule; --warn NAME reports a rule's findings as
// warnings that do not fail the check.
enum class Rule {
  Parse,         // a file that cannot be read or is not JSON of its shape
  Field,         // a member missing, of the wrong type or unknown; a component missing
  Range,         // an enumeration's number outside its values (task types among them)
  Scene,         // a registered scene that cannot be built
  ProductName,   // two product models of one name across "Liquids" and "VapePrefabs"
  Organization,  // a product naming an organization that does not exist
  Seller,        // a seller key without its figure in "Skins" or "MainSckins"
  Sprite,        // a sprite the renderer does not know
  Mesh,          // a mesh the renderer does not know
  MissingKey,    // a key in use that a language table lacks
  DuplicateKey,  // a key twice in one table
  UnusedKey,     // a key of a table that nothing uses
  Untranslated,  // a table other than en_US with en_US's text for a key to translate
  NotAFile,      // an entry of a content folder that is not a regular file; always a warning
};

const char* RuleName(Rule rule);
std::optional<Rule> RuleNamed(std::string_view name);
// Every rule, in the order above.
std::vector<Rule> AllRules();

// One fault: the file (relative to the content folder) and what is wrong, naming the key or asset.
struct Finding {
  Rule rule;
  std::string file;
  std::string message;
};

using Findings = std::vector<Finding>;
