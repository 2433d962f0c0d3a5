/*
 * Ties each rule to the name it has on the command line and in printed findings. One table serves
 * both directions and the list of all rules, so the names that --warn accepts and those that the
 * usage text shows cannot differ.
 */
#include "check/Findings.h"

#include <array>
#include <utility>

// A new rule needs a row here and a larger count. Without the row it prints as "?" and --warn
// refuses it; a count above the rows leaves null names.
static constexpr std::array<std::pair<Rule, const char*>, 14> kRuleNames{{
    {Rule::Parse, "parse"},
    {Rule::Field, "field"},
    {Rule::Range, "range"},
    {Rule::Scene, "scene"},
    {Rule::ProductName, "product-name"},
    {Rule::Organization, "organization"},
    {Rule::Seller, "seller"},
    {Rule::Sprite, "sprite"},
    {Rule::Mesh, "mesh"},
    {Rule::MissingKey, "missing-key"},
    {Rule::DuplicateKey, "duplicate-key"},
    {Rule::UnusedKey, "unused-key"},
    {Rule::Untranslated, "untranslated"},
    {Rule::NotAFile, "not-a-file"},
}};

const char* RuleName(Rule rule) {
  for (const auto& [r, name] : kRuleNames) {
    if (r == rule) return name;
  }
  return "?";
}

std::optional<Rule> RuleNamed(std::string_view name) {
  for (const auto& [r, n] : kRuleNames) {
    if (name == n) return r;
  }
  return std::nullopt;
}

std::vector<Rule> AllRules() {
  std::vector<Rule> rules;
  for (const auto& [r, name] : kRuleNames) rules.push_back(r);
  return rules;
}
