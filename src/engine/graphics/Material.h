#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/math/Math.h"

// The look of a surface, for the renderer to come: a shader, its keywords and its properties.
//
// A Material is a value, not a shared asset: each renderer holds its own. Toggling a keyword on one
// renderer's material therefore never shows on another, and Instantiate copies the material with
// the renderer. (There is no shared material; a renderer may later batch equal materials by
// comparing them.)
class Material {
 public:
  Material() = default;
  explicit Material(std::string materialName, std::string shaderName = "Standard")
      : name(std::move(materialName)), shader(std::move(shaderName)) {}

  std::string name;
  std::string shader = "Standard";
  Color color;          // the main colour
  std::string texture;  // the main texture's name, empty for none

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  // Enabled keywords, sorted.
  const std::vector<std::string>& shaderKeywords() const { return keywords_; }

  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  // 0 for a property never set.
  float GetFloat(const std::string& property) const;
  bool HasFloat(const std::string& property) const { return floats_.count(property) > 0; }
  void SetColor(const std::string& property, Color value) { colors_[property] = value; }
  // White for a property never set.
  Color GetColor(const std::string& property) const;

  void Reflect(FieldVisitor& v);
  friend bool operator==(const Material&, const Material&) = default;

 private:
  std::vector<std::string> keywords_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
};
