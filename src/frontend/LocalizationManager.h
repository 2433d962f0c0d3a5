#pragma once
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "frontend/LocalizationListeners.h"

// Loads the language table, answers lookups by key and tells labels when the language changes.
// The active table and the ready flag belong to the process, shared by every manager and kept
// across scene changes; the listeners belong to each manager.
class LocalizationManager final : public ComponentOf<LocalizationManager> {
 public:
  // Set-up chooses the language (the stored one, else the device's) and loads it.
  void Awake() override;
  void Reflect(FieldVisitor& v) override { v("currentLanguage", currentLanguage); }

  // Makes the table of langName active, stores the code and notifies the listeners. A code that is
  // not one of the game's, or a file that cannot be read or holds a fault, throws and changes
  // nothing. A listener that throws stops the ones after it; the new language stays in place.
  void LoadLocalizedText(const std::string& langName);

  // The text of key in the active table; throws if there is none.
  static std::string GetLocalizedValue(const std::string& key);
  // The text of key in the active table, or nothing where there is none (or no table yet).
  static std::optional<std::string> FindLocalizedValue(const std::string& key);

  const std::string& CurrentLanguage() const { return currentLanguage; }
  void CurrentLanguage(const std::string& langName) { LoadLocalizedText(langName); }
  static bool IsReady() { return isReady; }
  // The code of the table loaded now, empty before any.
  static const std::string& LoadedLanguage() { return loadedLanguage; }

  ChangeLangTextList OnLanguageChanged;

  // Back to the state of a fresh process (no table, not ready), for tests that load languages.
  static void ForgetLoadedLanguage();

 private:
  using Table = std::unordered_map<std::string, std::string>;

  std::string currentLanguage;
  static std::optional<Table> localizedText;
  static bool isReady;
  static std::string loadedLanguage;
};
