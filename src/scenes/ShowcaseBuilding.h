#pragma once
#include <vector>

class GameObject;
class Load;
class Scene;
class ShelfController;

// The showcase of the main scene: a ShelfController on each of the catalogue's two shelves
// (the parents of its slots), each with its light and its close and clear controls on canvas,
// and the inspection platform. Each shelf hides the other one while it is focused. The panels
// that block shelf taps are set on the returned shelves by whoever builds those panels.
std::vector<ShelfController*> BuildShowcase(Scene& scene, const Load& catalogue,
                                            GameObject* canvas);
