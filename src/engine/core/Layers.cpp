/*
 * Keeps one process-wide table of layer names and answers name, index and mask lookups from it.
 * The table is filled on first use from a fixed set of built-in names, and that same set decides
 * which slots refuse to be renamed or cleared. An empty string marks a free slot, so lookups
 * reject empty names and clearing a slot is enough to free it.
 */
#include "engine/core/Layers.h"

#include <array>

static const std::array<std::string_view, LayerMask::kLayerCount>& BuiltInNames() {
  static const std::array<std::string_view, LayerMask::kLayerCount> names = [] {
    std::array<std::string_view, LayerMask::kLayerCount> n{};
    n[LayerMask::kDefault] = "Default";
    n[LayerMask::kTransparentFX] = "TransparentFX";
    n[LayerMask::kIgnoreRaycast] = "Ignore Raycast";
    n[LayerMask::kWater] = "Water";
    n[LayerMask::kUI] = "UI";
    return n;
  }();
  return names;
}

static std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n;
    for (int i = 0; i < LayerMask::kLayerCount; ++i) n[i] = std::string(BuiltInNames()[i]);
    return n;
  }();
  return names;
}

bool LayerMask::IsBuiltIn(int layer) {
  return layer >= 0 && layer < kLayerCount && !BuiltInNames()[layer].empty();
}

int LayerMask::NameToLayer(std::string_view name) {
  // Without this an empty name would match the first unnamed slot, 3 at the start.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i) {
    if (names[i] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  // An unknown name gives -1, which MaskOf turns into 0; "Water" and "UI" give 16 | 32 = 48.
  for (std::string_view n : names) mask |= MaskOf(NameToLayer(n));
  return mask;
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
  if (layer < 0 || layer >= kLayerCount || IsBuiltIn(layer) || name.empty()) return false;
  // Giving a layer the name it already has succeeds; a name held at another index is refused, so
  // NameToLayer has at most one match.
  const int existing = NameToLayer(name);
  if (existing >= 0 && existing != layer) return false;
  Names()[layer] = std::string(name);
  return true;
}

void LayerMask::ClearLayerName(int layer) {
  if (layer < 0 || layer >= kLayerCount || IsBuiltIn(layer)) return;
  Names()[layer].clear();
}

void LayerMask::ResetLayerNames() {
  for (int i = 0; i < kLayerCount; ++i) ClearLayerName(i);
}
