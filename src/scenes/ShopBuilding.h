#pragma once

class GameObject;
class Load;
class Scene;

// The shop panel on the main canvas (hidden until opened), its card templates, its 3D view, its
// sounds under sound, the button that opens it, and the money offer's close button. Returns the
// panel.
GameObject* BuildShop(Scene& scene, GameObject* canvas, Load* catalogue, GameObject* sound);
