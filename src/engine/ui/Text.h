#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTypes.h"

// A label drawn in the box. Not a raycast target unless asked.
class Text : public ComponentOf<Text, Graphic> {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 32;
  TextAnchor alignment = TextAnchor::MiddleCenter;

  void Reflect(FieldVisitor& v) override {
    Graphic::Reflect(v);
    v("text", text);
    v("fontSize", fontSize);
    v("alignment", alignment);
  }
};
