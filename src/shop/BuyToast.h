#pragma once
#include <string>

#include "engine/core/Component.h"

class GameObject;
class Text;

// A short line over the shop after a purchase ("+1 Mango Ice on the shelf", "Contract signed"):
// the shop covers the shelves, so without it nothing would say what the tap did. A new purchase
// shows afresh.
class BuyToast : public ComponentOf<BuyToast> {
 public:
  Ref<GameObject> panel;  // hidden while there is nothing to tell
  Ref<Text> label;
  float seconds = 1.5f;

  void Reflect(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  // A product bought: the language's pattern with the product's name in it.
  void Show(const std::string& productName);
  // Any other purchase (a seller, a contract): a line of its own.
  void Say(const std::string& key);

 private:
  void ShowLine(std::string line);
  float left_ = 0;
};
