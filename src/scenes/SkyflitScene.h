#pragma once

class Scene;

// "Skyflit", the flying game: a droplet kept in the air by taps, through pipe pairs.
void BuildSkyflitScene(Scene& scene);
