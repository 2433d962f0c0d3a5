#pragma once
#include <vector>

#include "engine/core/Component.h"

class AudioSource;
class Button;
class GameObject;
class Image;
class Load;
class Text;

// The shop panel: builds a card for every product of the catalogue each time the panel is shown,
// and empties its containers when the shop closes. The organization and seller pages keep their
// configuration here too.
class ShopManager : public ComponentOf<ShopManager> {
 public:
  Load* load = nullptr;
  GameObject* parentLiquids = nullptr;
  GameObject* parentVapes = nullptr;
  GameObject* parentLiquidsOrg = nullptr;
  GameObject* parentVapesOrg = nullptr;
  GameObject* parentCharacter = nullptr;  // the same object as characterPanel
  GameObject* buttonOrganizationContract = nullptr;
  Text* descriptionOrganization = nullptr;
  Image* logoOrganization = nullptr;
  GameObject* card = nullptr;              // template; its root carries CardInfo
  GameObject* cardOrganization = nullptr;  // template
  GameObject* itemView = nullptr;          // the 3D view, with three children of its own
  Text* textItem = nullptr;
  GameObject* organizationView = nullptr;
  GameObject* backButton = nullptr;
  GameObject* secondBackButton = nullptr;
  GameObject* parentTasks = nullptr;
  GameObject* organiztionItem = nullptr;   // template
  AudioSource* clickPanel = nullptr;
  AudioSource* clickContract = nullptr;

  // The seller page.
  GameObject* characterPanel = nullptr;
  GameObject* characterCard = nullptr;  // template
  GameObject* backCharacterPanel = nullptr;
  GameObject* parentCharacterSpawn = nullptr;
  Button* characterButton = nullptr;
  GameObject* mainMenuCharacter = nullptr;
  GameObject* iconMoney = nullptr;
  AudioSource* selectAudio = nullptr;
  AudioSource* buyAudio = nullptr;

  void Reflect(FieldVisitor& v) override;
  // The shop opens: its cards are built from the catalogue and the record as they are now.
  void OnEnable() override;
  // The shop closes, however: the money offer it opened closes with it.
  void OnDisable() override;

  void LiquidsGenerator();
  void VapesGenerator();
  void ClearAll();
  void LoadAll();

  static constexpr float kCardScale = 9.5f;

 private:
  void Generate(const std::vector<GameObject*>& models, GameObject* parent);
};
