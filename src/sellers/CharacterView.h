#pragma once
#include <string>

#include "engine/core/Component.h"

class GameObject;
class Load;

// Places the chosen seller's shop-floor figure behind the counter when the main scene starts. A
// later choice places its figure itself (ShopManager::SelectCharacter), in the same container.
class CharacterView : public ComponentOf<CharacterView> {
 public:
  Ref<Load> load;              // holds the shop-floor figures; the save store is on its object
  Ref<GameObject> parentMain;  // the same container as the shop's mainMenuCharacter

  void Reflect(FieldVisitor& v) override;
  void Start() override;

  // Places every shop-floor figure whose key is character; none when no figure has it.
  void SpawnCharacter(const std::string& character);
};
