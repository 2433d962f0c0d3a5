#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

class Image;
class Text;

// The popup that shows one change of money or reputation. Its template's display animation ends
// by calling LastLiveGameObject: nothing else removes a popup.
class DestroyEventInfo : public ComponentOf<DestroyEventInfo> {
 public:
  std::string spriteBad;    // a loss of reputation
  std::string spriteGood;   // a gain of reputation
  std::string spriteMoney;  // any change of money
  Ref<Image> imageSprite;
  Ref<Text> text;

  // type is a Resource as a number. Sets the picture and the signed amount, and vibrates when the
  // player allows it; a count of 0 leaves the popup as the template has it.
  void OnSpawnGameObject(std::int32_t count, std::int32_t type);
  void LastLiveGameObject();

  void Reflect(FieldVisitor& v) override;
};
