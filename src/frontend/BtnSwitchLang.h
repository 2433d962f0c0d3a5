#pragma once
#include "engine/core/Component.h"

class LocalizationManager;

// A language button. Its object is named with the code it selects ("de_DE"); the button's click
// is bound to OnButtonClick in the scene.
class BtnSwitchLang : public ComponentOf<BtnSwitchLang> {
 public:
  Ref<LocalizationManager> localizationManager;

  void Reflect(FieldVisitor& v) override { v("localizationManager", localizationManager); }

  void OnButtonClick();
};
