#include "frontend/LocalizationManager.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileKeeping.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/resources/ContentLimits.h"
#include "frontend/LanguageCodes.h"
#include "frontend/LocalizationJson.h"

std::optional<LocalizationManager::Table> LocalizationManager::localizedText;
bool LocalizationManager::isReady = false;
std::string LocalizationManager::loadedLanguage;

static const std::string kLanguagePref = "Language";

static Platform& PlatformOf(const Component& component) {
  Scene* scene = component.scene();
  if (!scene) throw std::runtime_error("LocalizationManager is not in a scene");
  return scene->platform();
}

static Prefs& PrefsOf(const Platform& platform) {
  if (!platform.prefs) throw std::runtime_error("no preferences store");
  return *platform.prefs;
}

void LocalizationManager::Awake() {
  const Platform& platform = PlatformOf(*this);
  Prefs& prefs = PrefsOf(platform);
  // Only the first start asks the device; after that the stored choice holds, unless it names no
  // language of the game (an edited prefs file), which would blank every label.
  const bool stored = prefs.HasKey(kLanguagePref);
  if (!stored || !IsLanguageCode(prefs.GetString(kLanguagePref))) {
    const std::string deviceLanguage = platform.device ? platform.device->systemLanguage() : "";
    const std::string code(LanguageCodeForDevice(deviceLanguage));
    if (stored) {
      std::string value = prefs.GetString(kLanguagePref, "(not a text)");
      scene()->log().Warning("the stored language \"" + value +
                             "\" is not one of the game's; using the device's, " + code);
    }
    prefs.SetString(kLanguagePref, code);
  }
  currentLanguage = prefs.GetString(kLanguagePref);
  static const std::string kFallback = "en_US";
  try {
    LoadLocalizedText(currentLanguage);
  } catch (const std::runtime_error& e) {
    // A table that cannot be read (a pipe or a link in its place, a broken file) keeps the table
    // loaded before; with none yet, English stands in rather than no text at all. Without English
    // the set-up fails.
    if (localizedText || currentLanguage == kFallback) throw;
    scene()->log().Error(std::string(e.what()) + "; using " + kFallback);
    LoadLocalizedText(kFallback);
  }
}

void LocalizationManager::LoadLocalizedText(const std::string& langName) {
  // The code comes from the prefs file or an object name; refuse it before it reaches a path.
  if (!IsLanguageCode(langName)) {
    throw std::runtime_error("Cannot load language \"" + langName +
                             "\": not one of the game's languages");
  }
  const Platform& platform = PlatformOf(*this);
  Prefs& prefs = PrefsOf(platform);
  if (!platform.folders) throw std::runtime_error("no asset folder");
  const std::filesystem::path path =
      platform.folders->assetsPath / "Languages" / (langName + ".json");
  // Only a regular file of a bounded size: a pipe would hang the start, a link to a device fill
  // the memory.
  const FileRead file = ReadRegularFile(path, kMaxContentFileBytes);
  if (file.outcome != FileRead::Read) {
    throw std::runtime_error("Cannot read language file " + path.string() +
                             (file.reason.empty() ? std::string() : ": " + file.reason));
  }

  LocalizationData data = ParseLocalizationData(file.text, path.string());
  Table table;
  table.reserve(data.items.size());
  for (LocalizationItem& item : data.items) {
    // try_emplace leaves both untouched when the key is there already, so the error can name it.
    if (!table.try_emplace(std::move(item.key), std::move(item.value)).second) {
      throw std::runtime_error("Language file " + path.string() + ": key \"" + item.key +
                               "\" occurs twice");
    }
  }

  // Installed only once it is whole, so that a bad file leaves the previous language in place.
  localizedText = std::move(table);
  loadedLanguage = langName;
  prefs.SetString(kLanguagePref, langName);
  currentLanguage = prefs.GetString(kLanguagePref);
  isReady = true;
  OnLanguageChanged.Invoke();
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) {
  if (localizedText) {
    const auto found = localizedText->find(key);
    if (found != localizedText->end()) return found->second;
  }
  throw std::runtime_error("Localized text with key \"" + key + "\" not found");
}

std::optional<std::string> LocalizationManager::FindLocalizedValue(const std::string& key) {
  if (!localizedText) return std::nullopt;
  const auto found = localizedText->find(key);
  if (found == localizedText->end()) return std::nullopt;
  return found->second;
}

void LocalizationManager::ForgetLoadedLanguage() {
  localizedText.reset();
  loadedLanguage.clear();
  isReady = false;
}
