#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "state/WhatIsIt.h"

class Button;
class GameObject;
class Image;
class SaveData;
class Text;

// One product card of the shop: shows the product, offers it for sale once its organization is
// under contract, and opens the 3D view of it.
class CardInfo : public ComponentOf<CardInfo> {
 public:
  std::string nameCard;  // the product model's name
  std::string icon;
  std::int32_t price = 0;
  WhatIsIt whatIsIt = WhatIsIt::liquids;
  std::int32_t count = 0;  // what a stock entry of it brings when it sells
  GameObject* itemView = nullptr;
  GameObject* itemSpawn = nullptr;  // the catalogue's model
  Text* textItem = nullptr;
  std::string nameOrg;
  Image* image = nullptr;
  Text* nameText = nullptr;
  Text* priceText = nullptr;
  Text* blockedText = nullptr;
  GameObject* parentBlock = nullptr;
  GameObject* parentNotBlock = nullptr;
  Button* button = nullptr;
  Button* viewButton = nullptr;
  Button* viewButton3D = nullptr;
  SaveData* data = nullptr;

  void Reflect(FieldVisitor& v) override;

  // Fills the card from its fields, decides once whether it is blocked, and wires its buttons.
  void ChangeInfo();
  void Sale();
  void OnViewItem();

  // Where the copy in the 3D view stands (x comes from the model), and its size.
  static constexpr float kViewY = -526;
  static constexpr float kViewZ = -441;
  static constexpr float kViewScale = 82;
};
