#pragma once
#include "engine/core/Component.h"

// Something the player taps: the pointer system gives a completed tap (press and release over it,
// not turned into a scroll) to the nearest enabled Selectable on the hit object or its parents.
// A Selectable that is not interactable swallows the tap without acting.
class Selectable : public Component {
 public:
  bool interactable = true;

  void Reflect(FieldVisitor& v) override { v("interactable", interactable); }
  // Called by the pointer system on a tap while interactable.
  virtual void Tap() = 0;

 protected:
  // An event's configured listeners whose targets were destroyed are skipped with a log line.
  void LogSkippedListeners(int skipped, const char* event) const;
};
