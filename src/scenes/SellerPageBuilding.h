#pragma once

class GameObject;
class Scene;
class ShopManager;

// The shop's seller page: the row of seller cards and its card template, the preview panel over
// the whole shop (its back control, the turning figure's container, the action button with its
// money icon) and the two sounds under sound; wired into the shop's seller members.
void BuildSellerPage(Scene& scene, GameObject* panel, ShopManager* shop, GameObject* sound);
