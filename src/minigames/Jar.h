#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameObject;

// A jar template of the clicker: its liquid, whose vertical scale is the fill level, how much a
// tap fills it and how long the player has to fill it.
class Jar : public ComponentOf<Jar> {
 public:
  Ref<GameObject> liquids;
  float step = 0.02f;
  float timer = 0;  // seconds

  void Reflect(FieldVisitor& v) override {
    v("liquids", liquids);
    v("step", step);
    v("timer", timer);
  }
};
