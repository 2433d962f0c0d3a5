#pragma once

class Scene;

// The shop: shelves, display, menu, seller, events and organizations.
void BuildMainScene(Scene& scene);
