#pragma once
#include "engine/core/Component.h"
#include "frontend/LocalizationListeners.h"

class GameObject;
class LocalizationManager;

// A language button. Its object is named with the code it selects ("de_DE"); the button's click
// is bound to OnButtonClick in the scene. Its mark, where it has one, shows while its language
// is the one loaded, so that the panel says which language the game speaks.
class BtnSwitchLang : public ComponentOf<BtnSwitchLang> {
 public:
  Ref<LocalizationManager> localizationManager;
  Ref<GameObject> mark;

  ~BtnSwitchLang() override;
  void Reflect(FieldVisitor& v) override {
    v("localizationManager", localizationManager);
    v("mark", mark);
  }
  void OnEnable() override;
  void OnDestroy() override;

  void OnButtonClick();

 private:
  void ShowMark();
  ChangeLangTextList::Registration registration_;
  bool registered_ = false;
};
