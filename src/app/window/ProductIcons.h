#pragma once
#include <vector>

#include "app/window/GameView.h"

class Scene;

// The shop cards' icons: every product model of the scene's catalogue, as the sprite its
// ProductInformation names.
std::vector<IconRequest> ProductIconRequests(const Scene& scene);
