#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

// An on/off switch: a tap flips isOn and tells onValueChanged. The optional graphic (a check
// mark) is enabled exactly while isOn.
class Toggle : public ComponentOf<Toggle, Selectable> {
 public:
  bool isOn = false;
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  void Reflect(FieldVisitor& v) override {
    Selectable::Reflect(v);
    v("isOn", isOn);
    v("graphic", graphic);
    v("onValueChanged", onValueChanged);
  }
  void Awake() override { ShowState(); }
  void Tap() override { SetIsOn(!isOn); }

  // Tells onValueChanged when the value changes.
  void SetIsOn(bool on) {
    if (on == isOn) return;
    SetIsOnWithoutNotify(on);
    LogSkippedListeners(onValueChanged.Invoke(isOn), "onValueChanged");
  }
  void SetIsOnWithoutNotify(bool on) {
    isOn = on;
    ShowState();
  }

 private:
  void ShowState() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn);
  }
};
