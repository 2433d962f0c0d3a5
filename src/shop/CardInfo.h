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
  Ref<GameObject> itemView;
  Ref<GameObject> itemSpawn;  // the catalogue's model
  Ref<Text> textItem;
  std::string nameOrg;
  Ref<Image> image;
  Ref<Text> nameText;
  Ref<Text> priceText;
  Ref<Text> ownedText;  // "×N" while the stock holds N of the product, else empty
  Ref<Text> blockedText;
  Ref<GameObject> parentBlock;
  Ref<GameObject> parentNotBlock;
  Ref<Button> button;
  Ref<Button> viewButton;
  Ref<Button> viewButton3D;
  Ref<SaveData> data;

  void Reflect(FieldVisitor& v) override;
  // Money changes while the shop is open (a purchase, an advert's reward): the price follows.
  void Update() override;

  // Fills the card from its fields, decides once whether it is blocked, and wires its buttons.
  void ChangeInfo();
  void Sale();
  void OnViewItem();
  // A price the player cannot pay shows in the negative colour on a dimmed pill; the pill still
  // takes the tap, which opens the money offer.
  void ShowAffordable();
  void ShowOwned();

  static constexpr Color kUnaffordablePrice{1.0f, 0.42f, 0.42f, 1};
  static constexpr float kUnaffordablePill = 0.45f;

  // Where the copy in the 3D view stands (x comes from the model), and its size.
  static constexpr float kViewY = -526;
  static constexpr float kViewZ = -441;
  static constexpr float kViewScale = 82;
  // The box every product is sized to fit in the view and the middle of the floor it stands
  // on, in the view's own units.
  static constexpr Vector3 kViewBox{80, 120, 80};
  static constexpr Vector3 kViewFloor{0, kViewY - 36, kViewZ};
  // The product is seen as on its card: turned aside, on a floor tilted towards the player.
  static inline const Quaternion kViewTurn = AngleAxis(-35, {0, 1, 0});
  static inline const Quaternion kViewTilt = AngleAxis(-20, {1, 0, 0});

 private:
  Color affordablePrice{1, 1, 1, 1};  // the price label's and pill's colours as built
  Color affordablePill{1, 1, 1, 1};
};
