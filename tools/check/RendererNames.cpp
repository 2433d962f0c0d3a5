/*
 * Answers whether a sprite or mesh name is known to the renderer and reports the used names that
 * are not. Sprites are looked up in an atlas painted once at construction, meshes by asking for
 * the shape of that name.
 */
#include "check/RendererNames.h"

#include <set>
#include <utility>

#include "art/meshes/GameMeshes.h"
#include "art/sprites/GameSprites.h"
#include "engine/graphics/SpriteAtlas.h"

RendererNames::RendererNames() : atlas_(std::make_unique<SpriteAtlas>()) {
  PaintGameSprites(*atlas_);
}

// Defaulted here and not in the header, where SpriteAtlas is only declared: unique_ptr needs the
// full type to delete it.
RendererNames::~RendererNames() = default;

bool RendererNames::HasSprite(std::string_view name) const {
  return atlas_->Find(name) != nullptr;
}

bool RendererNames::HasMesh(std::string_view name) const {
  return ShapeNamed(name).has_value();
}

static std::string Where(const NameUse& use) {
  return use.where.empty() ? std::string() : " (" + use.where + ")";
}

void CheckRendererNames(const ContentUses& uses, const RendererNames& names, Findings& findings) {
  // A scene names one sprite on many objects: one finding a name and file.
  std::set<std::pair<std::string, std::string>> told;
  for (const NameUse& use : uses.sprites) {
    if (names.HasSprite(use.name)) continue;
    // The first use supplies the place in the message. A sprite on three objects of one scene
    // gives one finding, and in two scenes two.
    if (!told.emplace(use.name, use.file).second) continue;
    findings.push_back(
        {Rule::Sprite, use.file, "the sprite \"" + use.name + "\" is not painted" + Where(use)});
  }
  // Sprites and meshes are counted apart, so a mesh that shares its name and file with a reported
  // sprite is still reported.
  told.clear();
  for (const NameUse& use : uses.meshes) {
    if (names.HasMesh(use.name)) continue;
    if (!told.emplace(use.name, use.file).second) continue;
    findings.push_back(
        {Rule::Mesh, use.file,
         "the mesh \"" + use.name + "\" is not one the renderer builds" + Where(use)});
  }
}
