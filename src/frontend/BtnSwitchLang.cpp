/*
 * Passes the button object's name to the localization manager as the language code.
 */
#include "frontend/BtnSwitchLang.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "frontend/LocalizationManager.h"

void BtnSwitchLang::OnButtonClick() {
  Required(localizationManager, "localizationManager").LoadLocalizedText(gameObject()->name);
}
