#pragma once
#include <string>

#include "engine/ui/Graphic.h"

// A sprite (by name) filling the box; fillAmount shows part of it (0 none .. 1 all), as for bars.
class Image : public ComponentOf<Image, Graphic> {
 public:
  std::string sprite;
  float fillAmount = 1;

  void Reflect(FieldVisitor& v) override {
    Graphic::Reflect(v);
    v("sprite", sprite);
    v("fillAmount", fillAmount);
  }
};
