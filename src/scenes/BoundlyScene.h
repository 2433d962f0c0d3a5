#pragma once

class Scene;

// "Boundly", the dodging game: a token riding a turning ring, reversed by each tap, between
// drip tips and drops coming in from the right.
void BuildBoundlyScene(Scene& scene);
