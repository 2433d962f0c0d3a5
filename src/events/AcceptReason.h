#pragma once
#include "engine/core/Component.h"

class EventManager;
class Text;

// The event panel's line under a switched-off accept button, saying why the deal cannot be taken:
// the give-up event asks for a kind the player has none of, or a sale changed the stock since (a
// sale switches accepting off until the offer closes). Empty while accepting is possible.
class AcceptReason : public ComponentOf<AcceptReason> {
 public:
  Ref<EventManager> events;
  Ref<Text> label;

  void Reflect(FieldVisitor& v) override;
  // After the routines, which offer the event: the line is right the frame the panel shows.
  void LateUpdate() override;

  // The key of the line for the offer as it stands; nullptr while accept can be pressed or no
  // offer shows.
  const char* ReasonKey() const;

 private:
  const char* shown_ = nullptr;
};
