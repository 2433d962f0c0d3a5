/*
 * Puts one line of text on a panel and hides the panel after a countdown: both public calls end in
 * ShowLine, which restarts the count, and Update runs it down while the panel is active.
 */
#include "shop/BuyToast.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizationManager.h"
#include "frontend/TextPattern.h"

void BuyToast::Reflect(FieldVisitor& v) {
  v("panel", panel);
  v("label", label);
  v("seconds", seconds);
}

void BuyToast::Start() {
  // A line shown before Start ran has already set left_, so its panel stays up.
  if (left_ <= 0) Required(panel, "toast panel").SetActive(false);
}

void BuyToast::Update() {
  GameObject& box = Required(panel, "toast panel");
  if (!box.activeSelf()) return;
  left_ -= scene()->engine().time().deltaTime;
  if (left_ <= 0) box.SetActive(false);
}

void BuyToast::Show(const std::string& productName) {
  ShowLine(FillPattern(LocalizationManager::GetLocalizedValue("BuyToast"), productName));
}

void BuyToast::Say(const std::string& key) {
  ShowLine(LocalizationManager::GetLocalizedValue(key));
}

void BuyToast::ShowLine(std::string line) {
  Required(label, "toast label").text = std::move(line);
  Required(panel, "toast panel").SetActive(true);
  left_ = seconds;
}
