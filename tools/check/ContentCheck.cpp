/*
 * Runs the content check as a command: reads the arguments, collects findings from one folder,
 * prints them and turns them into an exit code. Gathering comes first and yields the names in use,
 * which are then compared with the renderer's names and the language tables. One findings list is
 * passed through every step, so a fault in an asset does not keep the later checks from running.
 */
#include "check/ContentCheck.h"

#include <ostream>
#include <set>

#include "check/AssetChecks.h"
#include "check/CodeKeys.h"
#include "check/RendererNames.h"
#include "check/SceneChecks.h"
#include "check/TableChecks.h"

ContentUses GatherUses(const std::filesystem::path& assets, Findings& findings) {
  ContentUses uses;
  CheckAssets(assets, findings, uses);
  CheckScenes(assets, findings, uses);
  // The code's keys go in last. The table check shows the first use of a key, so a key that an
  // asset or scene also names is reported under that asset or scene.
  for (const CodeKey& key : kCodeKeys) uses.keys.push_back({key.key, "the game's code", key.where});
  return uses;
}

Findings CheckContent(const std::filesystem::path& assets) {
  Findings findings;
  // This has to run before the two checks below, which read what it fills. A key not gathered here
  // would be reported as unused.
  const ContentUses uses = GatherUses(assets, findings);
  CheckRendererNames(uses, RendererNames(), findings);
  CheckTables(assets, uses.keys, findings);
  return findings;
}

static void Usage(std::ostream& out) {
  out << "usage: mistmarket-check [--assets DIR] [--warn RULE]...\n"
         "  --assets DIR  the content folder to check (default: assets)\n"
         "  --warn RULE   report that rule's faults as warnings, which do not fail the check;\n"
         "                rules:";
  for (Rule rule : AllRules()) out << " " << RuleName(rule);
  out << "\n";
}

int RunContentCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::filesystem::path assets = "assets";
  std::set<Rule> warned;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      Usage(out);
      return 0;
    }
    const bool takesValue = arg == "--assets" || arg == "--warn";
    // An option in last place has no value: for the single argument "--warn", i + 1 is 1, the
    // size, and the command ends with 2. The test also keeps the ++i below within args.
    if (!takesValue || i + 1 == args.size()) {
      err << "mistmarket-check: " << (takesValue ? arg + " needs a value" : "unknown " + arg)
          << "\n";
      Usage(err);
      return 2;
    }
    const std::string& value = args[++i];
    if (arg == "--assets") {
      assets = value;
    } else if (const std::optional<Rule> rule = RuleNamed(value)) {
      warned.insert(*rule);
    } else {
      err << "mistmarket-check: no rule named " << value << "\n";
      Usage(err);
      return 2;
    }
  }
  std::error_code error;
  // With the error code the test does not throw: a path that is missing or cannot be examined
  // counts as no folder.
  if (!std::filesystem::is_directory(assets, error)) {
    err << "mistmarket-check: " << assets.string() << " is not a folder\n";
    return 2;
  }

  bool failed = false;
  for (const Finding& finding : CheckContent(assets)) {
    // The game passes such an entry over as well, with a warning of its own.
    const bool warning = warned.count(finding.rule) > 0 || finding.rule == Rule::NotAFile;
    // One error is enough, wherever it stands in the list; warnings alone leave the exit code at
    // 0.
    failed = failed || !warning;
    out << (warning ? "warning: " : "error: ") << finding.file << ": " << finding.message << " ["
        << RuleName(finding.rule) << "]\n";
  }
  return failed ? 1 : 0;
}
