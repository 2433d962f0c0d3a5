#pragma once
#include "engine/math/Math.h"
#include "shop/ShopManager.h"

class GameObject;
class Scene;

// An organization card is built small and shown at ShopManager::kOrganizationCardScale; its row
// makes room for the scaled card as the product rows do. Wide enough for the emblem and, beside
// it, the name and status in every language.
inline constexpr Vector2 kShownOrganizationCard{480, 200};
inline constexpr Vector2 kOrganizationCardSize{
    kShownOrganizationCard.x / ShopManager::kOrganizationCardScale,
    kShownOrganizationCard.y / ShopManager::kOrganizationCardScale};
inline constexpr float kShownOrganizationCardWidth = kShownOrganizationCard.x;

// The organization card template, and the shop's one organization view over the whole panel
// (description, logo, task rows, contract button, its back control), with its two sounds under
// sound. Sets the shop's organization members; its backButton must be set already.
void BuildOrganizations(Scene& scene, GameObject* panel, Vector2 panelSize, ShopManager* shop,
                        GameObject* sound);
