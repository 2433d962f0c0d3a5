#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// The 32 object layers (GameObject::layer), by index, and masks of them (bit i = layer i).
// Built-in names: "Default" = 0, "TransparentFX" = 1, "Ignore Raycast" = 2, "Water" = 4, "UI" = 5.
// Further layers are named during scene set-up; the names are shared by every scene.
class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kTransparentFX = 1;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kWater = 4;
  static constexpr int kUI = 5;

  // Every layer.
  static constexpr int kEverything = ~0;
  static constexpr int kNothing = 0;
  // What pointer taps and ray casts use unless told otherwise: everything but "Ignore Raycast".
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycast);

  // The layer of that name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The name of the layer, or "" when it is unnamed or out of range.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Names a user layer (3 or 6..31); false when the index is out of range or built in, or the
  // name is empty or another layer's. ClearLayerName frees a user layer again.
  static bool SetLayerName(int layer, std::string_view name);
  static void ClearLayerName(int layer);
  // Frees every user layer name (tests; a fresh game start).
  static void ResetLayerNames();

  static constexpr int MaskOf(int layer) {
    return layer >= 0 && layer < kLayerCount ? static_cast<int>(1u << layer) : 0;
  }
  static constexpr bool Contains(int mask, int layer) {
    return layer >= 0 && layer < kLayerCount && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
  }
  static bool IsBuiltIn(int layer);
};
