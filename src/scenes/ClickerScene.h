#pragma once

class Scene;

// The jar clicker, "ClickerScene": a jar on the counter, filled by tapping against the clock.
void BuildClickerScene(Scene& scene);
