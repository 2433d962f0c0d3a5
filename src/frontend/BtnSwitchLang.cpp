/*
 * Links a language button to its manager: a click loads the language named by the button's object,
 * and enabling the button or a language change refreshes its mark.
 */
#include "frontend/BtnSwitchLang.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "frontend/LocalizationManager.h"

BtnSwitchLang::~BtnSwitchLang() {
  registration_.Remove();
}

void BtnSwitchLang::OnEnable() {
  // Here rather than at set-up: the scene may give the button its manager after that.
  if (!registered_ && localizationManager) {
    // The callback captures this, so the registration must be removed before the button is freed.
    registration_ = localizationManager->OnLanguageChanged.Add([this] { ShowMark(); });
    registered_ = true;
  }
  ShowMark();
}

void BtnSwitchLang::OnDestroy() {
  registration_.Remove();
}

void BtnSwitchLang::OnButtonClick() {
  Required(localizationManager, "localizationManager").LoadLocalizedText(gameObject()->name);
}

void BtnSwitchLang::ShowMark() {
  if (!mark || !localizationManager) return;
  mark->SetActive(localizationManager->CurrentLanguage() == gameObject()->name);
}
