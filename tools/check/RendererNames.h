#pragma once
#include <memory>
#include <string_view>

#include "check/ContentUses.h"
#include "check/Findings.h"

class SpriteAtlas;

// The sprites the window build paints at start-up and the meshes it builds, known without a
// window: the atlas is painted on the CPU and a mesh name is looked up as the renderer does.
class RendererNames {
 public:
  RendererNames();
  ~RendererNames();
  bool HasSprite(std::string_view name) const;
  bool HasMesh(std::string_view name) const;

 private:
  std::unique_ptr<SpriteAtlas> atlas_;
};

// Every sprite and mesh of uses that the renderer does not know.
void CheckRendererNames(const ContentUses& uses, const RendererNames& names, Findings& findings);
