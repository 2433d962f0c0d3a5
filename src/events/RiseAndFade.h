#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Event.h"

class Graphic;

// The display animation of a popup: from its place it rises and fades out, then tells finished
// (the template binds the popup's removal there). A popup that comes while others are still
// showing starts one row lower for each of them, so that two made in one moment do not overlap.
class RiseAndFade : public ComponentOf<RiseAndFade> {
 public:
  float rise = 120;                    // canvas units of the parent, upward
  float duration = 1.5f;               // seconds of scene time
  float stackSpacing = 110;            // canvas units of the parent between popups shown together
  std::vector<Ref<Graphic>> graphics;  // what fades
  Event<> finished;

  void Start() override;
  void Reflect(FieldVisitor& v) override;

 private:
  void SetAlpha(float alpha);
  int LiveSiblingsBefore() const;
};
