#pragma once
#include "engine/math/Math.h"
#include "shop/ShopManager.h"

class GameObject;
class Scene;

// An organization card is built small and shown at ShopManager::kOrganizationCardScale; its row
// makes room for the scaled card as the product rows do.
inline constexpr Vector2 kOrganizationCardSize{22, 22};
inline constexpr float kShownOrganizationCardWidth =
    kOrganizationCardSize.x * ShopManager::kOrganizationCardScale;

// The organization card template, and the shop's one organization view over the whole panel
// (description, logo, task rows, contract button, its back control), with its two sounds under
// sound. Sets the shop's organization members; its backButton must be set already.
void BuildOrganizations(Scene& scene, GameObject* panel, Vector2 panelSize, ShopManager* shop,
                        GameObject* sound);
