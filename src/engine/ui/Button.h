/*
 * A Selectable whose tap invokes onClick and hands the number of skipped listeners to
 * LogSkippedListeners.
 */
#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

class Button : public ComponentOf<Button, Selectable> {
 public:
  ClickEvent onClick;

  void Reflect(FieldVisitor& v) override {
    Selectable::Reflect(v);
    v("onClick", onClick);
  }
  void Tap() override { LogSkippedListeners(onClick.Invoke(), "onClick"); }
};
