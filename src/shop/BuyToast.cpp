#include "shop/BuyToast.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizationManager.h"

void BuyToast::Reflect(FieldVisitor& v) {
  v("panel", panel);
  v("label", label);
  v("seconds", seconds);
}

void BuyToast::Start() {
  if (left_ <= 0) Required(panel, "toast panel").SetActive(false);
}

void BuyToast::Update() {
  GameObject& box = Required(panel, "toast panel");
  if (!box.activeSelf()) return;
  left_ -= scene()->engine().time().deltaTime;
  if (left_ <= 0) box.SetActive(false);
}

void BuyToast::Show(const std::string& productName) {
  // The line is a pattern: each language puts the name where its word order wants it.
  std::string line = LocalizationManager::GetLocalizedValue("BuyToast");
  const std::size_t at = line.find("{0}");
  if (at == std::string::npos) {
    line += " " + productName;
  } else {
    line.replace(at, 3, productName);
  }
  ShowLine(std::move(line));
}

void BuyToast::Say(const std::string& key) {
  ShowLine(LocalizationManager::GetLocalizedValue(key));
}

void BuyToast::ShowLine(std::string line) {
  Required(label, "toast label").text = std::move(line);
  Required(panel, "toast panel").SetActive(true);
  left_ = seconds;
}
