#pragma once

class SaveData;
class Scene;

// The save notice on a canvas of its own, over the scene's panels and under the adverts: a
// banner near the foot of the screen, as a phone shows a short message, hidden until the store has
// something to tell. It takes no taps.
void BuildSaveNotice(Scene& scene, SaveData* store);
