#include "frontend/LocalizedText.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizationManager.h"

static const char* const kManagerTag = "LocalizationManager";

LocalizedText::~LocalizedText() {
  // Also here, not only in OnDestroy: a subclass may override OnDestroy without calling it, and
  // the manager must never call into a freed label.
  registration_.Remove();
}

void LocalizedText::ResolveReferences() {
  if (!localizationManager) {
    Scene* s = scene();
    GameObject* tagged = s ? s->FindWithTag(kManagerTag) : nullptr;
    if (!tagged) {
      throw MissingReferenceError("no localizationManager set and no object tagged \"" +
                                  std::string(kManagerTag) + "\" in the scene");
    }
    localizationManager = tagged->GetComponent<LocalizationManager>();
    if (!localizationManager) {
      throw MissingReferenceError("the object \"" + tagged->name + "\" tagged \"" + kManagerTag +
                                  "\" has no LocalizationManager");
    }
  }
  if (!text) text = gameObject()->GetComponent<Text>();
}

void LocalizedText::Awake() {
  ResolveReferences();
  registration_ = localizationManager->OnLanguageChanged.Add([this] { UpdateText(); });
}

void LocalizedText::Start() {
  UpdateText();
}

void LocalizedText::OnDestroy() {
  registration_.Remove();
}

void LocalizedText::UpdateText() {
  if (!localizationManager || !text) ResolveReferences();
  if (!text) throw MissingReferenceError("no Text label on \"" + gameObject()->name + "\"");
  // Looked up before the label is touched, so that a missing key keeps the text it had.
  text->text = LocalizationManager::GetLocalizedValue(key);
}
