/*
 * Enabled keywords stay in a sorted vector without duplicates, so lookups are binary searches and
 * the order of toggling does not affect equality; properties live in maps read with defaults.
 */
#include "engine/graphics/Material.h"

#include <algorithm>

void Material::EnableKeyword(std::string_view keyword) {
  auto it = std::lower_bound(keywords_.begin(), keywords_.end(), keyword);
  // The search yields the first entry not less than the keyword, which is also where it must go.
  if (it == keywords_.end() || *it != keyword) keywords_.insert(it, std::string(keyword));
}

void Material::DisableKeyword(std::string_view keyword) {
  auto it = std::lower_bound(keywords_.begin(), keywords_.end(), keyword);
  if (it != keywords_.end() && *it == keyword) keywords_.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::binary_search(keywords_.begin(), keywords_.end(), keyword);
}

float Material::GetFloat(const std::string& property) const {
  // Reading through find adds no entry, which would change HasFloat and equality.
  auto it = floats_.find(property);
  return it != floats_.end() ? it->second : 0.0f;
}

Color Material::GetColor(const std::string& property) const {
  auto it = colors_.find(property);
  return it != colors_.end() ? it->second : Color{};
}

void Material::Reflect(FieldVisitor& v) {
  v("name", name);
  v("shader", shader);
  v("color", color);
  v("texture", texture);
  v("keywords", keywords_);
  v("floats", floats_);
  v("colors", colors_);
}
