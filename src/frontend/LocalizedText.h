#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizationListeners.h"
#include "frontend/LocalizationManager.h"

// A text label bound to one key: it shows that key's text in the active language and reads it
// again whenever its manager loads another language.
class LocalizedText : public ComponentOf<LocalizedText> {
 public:
  ~LocalizedText() override;

  std::string key;
  // Either may be left unset: then the scene's object tagged "LocalizationManager", and the label
  // on this object.
  Ref<LocalizationManager> localizationManager;
  Ref<Text> text;

  void Reflect(FieldVisitor& v) override {
    v("key", key);
    v("localizationManager", localizationManager);
    v("text", text);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  // Sets the label to the text of key; a failed lookup throws and leaves the label as it was.
  virtual void UpdateText();

 private:
  void ResolveReferences();

  ChangeLangTextList::Registration registration_;
};
