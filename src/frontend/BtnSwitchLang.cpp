#include "frontend/BtnSwitchLang.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "frontend/LocalizationManager.h"

void BtnSwitchLang::OnButtonClick() {
  if (!localizationManager) {
    throw std::runtime_error("BtnSwitchLang on \"" + gameObject()->name + "\" has no localizationManager");
  }
  localizationManager->LoadLocalizedText(gameObject()->name);
}
