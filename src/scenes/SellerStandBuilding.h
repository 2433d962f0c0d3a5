#pragma once

class GameObject;
class Load;
class Scene;
class ShopManager;

// Where the chosen seller stands, behind the counter: the container of the shop-floor figure,
// shared by the seller view that places the figure at start and by the shop that replaces it.
GameObject* BuildSellerStand(Scene& scene, Load* catalogue, ShopManager* shop);
