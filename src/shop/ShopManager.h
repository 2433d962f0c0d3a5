#pragma once
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "organizations/Organization.h"

class AudioSource;
class Button;
class GameObject;
class Image;
class Load;
class SaveData;
class Text;

// The shop panel: builds a card for every product of the catalogue each time the panel is shown,
// and empties its containers when the shop closes. The organization and seller pages keep their
// configuration here too.
class ShopManager : public ComponentOf<ShopManager> {
 public:
  Ref<Load> load;
  Ref<GameObject> parentLiquids;
  Ref<GameObject> parentVapes;
  Ref<GameObject> parentLiquidsOrg;
  Ref<GameObject> parentVapesOrg;
  Ref<GameObject> parentCharacter;  // the same object as characterPanel
  Ref<GameObject> buttonOrganizationContract;
  Ref<Text> descriptionOrganization;
  Ref<Image> logoOrganization;
  Ref<GameObject> card;              // template; its root carries CardInfo
  Ref<GameObject> cardOrganization;  // template
  Ref<GameObject> itemView;          // the 3D view, with three children of its own
  Ref<Text> textItem;
  Ref<GameObject> organizationView;
  Ref<GameObject> backButton;
  Ref<GameObject> secondBackButton;
  Ref<GameObject> parentTasks;
  Ref<GameObject> organiztionItem;  // template
  Ref<AudioSource> clickPanel;
  Ref<AudioSource> clickContract;
  Ref<GameObject> signedOrganization;  // the view's mark of a signed contract, with its list
  Ref<Text> productsOrganization;      // that list: the products the contract opened
  Ref<Text> titleOrganization;         // the view's title: the organization's name

  // The seller page.
  Ref<GameObject> characterPanel;
  Ref<GameObject> characterCard;  // template
  Ref<GameObject> backCharacterPanel;
  Ref<GameObject> parentCharacterSpawn;
  Ref<Button> characterButton;
  Ref<GameObject> mainMenuCharacter;
  Ref<GameObject> iconMoney;
  Ref<AudioSource> selectAudio;
  Ref<AudioSource> buyAudio;
  Ref<Text> characterName;  // the preview's title: the seller's name

  void Reflect(FieldVisitor& v) override;
  // The shop opens: its cards are built from the catalogue and the record as they are now.
  void OnEnable() override;
  // The shop closes, however: the money offer it opened closes with it.
  void OnDisable() override;

  void LiquidsGenerator();
  void VapesGenerator();
  void ClearAll();
  void LoadAll();

  // The organization side (ShopManagerOrganizations.cpp).
  void LiquidsOrganizationGenerat();
  void VapesOrganizationGenerat();
  // Empties the organization view: its task rows, and the contract listeners that cards added.
  void ClearAllInfo();
  // Every way out of the organization view: hides it and its back control, shows the shop's own
  // back control again, and clears the view.
  void CloseOrganizationView();
  // The seller page (ShopManagerSellers.cpp). The preview is left only through CloseCharacter:
  // ChangeCharacter adds to the action button's actions without removing earlier ones.
  void CharacteGenerate();
  void ChangeCharacter(GameObject* character);
  void BuyCharacter(GameObject* character);
  void SelectCharacter(GameObject* character);
  void CloseCharacter();
  // Each seller card's line under the name: the price, "Owned" or "Chosen", from the save.
  void ShowSellerStandings();

  static constexpr float kCardScale = 9.5f;
  static constexpr float kOrganizationCardScale = 9;
  static constexpr float kCharacterCardScale = 9;

 private:
  Text& CharacterButtonLabel() const;
  SaveData& CharacterStore() const;
  void Generate(const std::vector<Ref<GameObject>>& models, GameObject* parent);
  void GenerateOrganizations(TypeOrganization type, GameObject* parent);
  // The standing line of each seller card built, with the seller model it tells of.
  std::vector<std::pair<Ref<Text>, Ref<GameObject>>> sellerStandings_;
};
