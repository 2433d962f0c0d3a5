/*
 * Turns the catalogue's product models into rows of cards when the component is enabled, and
 * rebuilds them on request. The two product lists go through Generate, which clones the card
 * template once per model and fills the clone's CardInfo from the model's ProductInformation.
 * OnEnable only adds cards, so the containers must have been emptied through ClearAll since the
 * last build, or the same cards stand there twice. LoadAll does both steps in the right order.
 */
#include "shop/ShopManager.h"

#include <stdexcept>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/CardInfo.h"
#include "state/Load.h"
#include "state/ProductInformation.h"

void ShopManager::Reflect(FieldVisitor& v) {
  v("load", load);
  v("parentLiquids", parentLiquids);
  v("parentVapes", parentVapes);
  v("parentLiquidsOrg", parentLiquidsOrg);
  v("parentVapesOrg", parentVapesOrg);
  v("parentCharacter", parentCharacter);
  v("buttonOrganizationContract", buttonOrganizationContract);
  v("descriptionOrganization", descriptionOrganization);
  v("logoOrganization", logoOrganization);
  v("card", card);
  v("cardOrganization", cardOrganization);
  v("itemView", itemView);
  v("textItem", textItem);
  v("organizationView", organizationView);
  v("backButton", backButton);
  v("secondBackButton", secondBackButton);
  v("parentTasks", parentTasks);
  v("organiztionItem", organiztionItem);
  v("clickPanel", clickPanel);
  v("clickContract", clickContract);
  v("signedOrganization", signedOrganization);
  v("productsOrganization", productsOrganization);
  v("titleOrganization", titleOrganization);
  v("characterPanel", characterPanel);
  v("characterCard", characterCard);
  v("backCharacterPanel", backCharacterPanel);
  v("parentCharacterSpawn", parentCharacterSpawn);
  v("characterButton", characterButton);
  v("mainMenuCharacter", mainMenuCharacter);
  v("iconMoney", iconMoney);
  v("selectAudio", selectAudio);
  v("buyAudio", buyAudio);
}

void ShopManager::OnEnable() {
  LiquidsGenerator();
  VapesGenerator();
  LiquidsOrganizationGenerat();
  VapesOrganizationGenerat();
  CharacteGenerate();
}

// The organization view is closed only if it is open, because closing it also shows the back
// control again and drops the contract listeners.
void ShopManager::OnDisable() {
  if (load && load->donateShop) load->donateShop->SetActive(false);
  if (organizationView && organizationView->activeSelf()) CloseOrganizationView();
}

void ShopManager::LiquidsGenerator() {
  Generate(Required(load, "catalogue configured for the shop").liquidsGameObjects, parentLiquids);
}

void ShopManager::VapesGenerator() {
  Generate(Required(load, "catalogue configured for the shop").vapesGameObjects, parentVapes);
}

// Cards follow the order of the list. The template must carry CardInfo on its root, and each model
// its own ProductInformation.
void ShopManager::Generate(const std::vector<Ref<GameObject>>& models, GameObject* parent) {
  const GameObject& cardTemplate = Required(card, "card template configured for the shop");
  Required(parent, "card container configured for the shop");
  for (GameObject* model : models) {
    const auto* product =
        &Required(model->GetComponent<ProductInformation>(),
                  "ProductInformation on the product model \"" + model->name + "\"");
    GameObject* copy = scene()->Instantiate(cardTemplate, {0, 0, 0}, QuaternionIdentity(), parent);
    auto* info = &Required(copy->GetComponent<CardInfo>(), "CardInfo on the card template's root");
    info->whatIsIt = product->whatIsIt;
    info->itemSpawn = model;
    info->itemView = itemView;
    info->nameOrg = product->nameOrganization;
    info->textItem = textItem;
    info->nameCard = model->name;
    info->icon = product->sprite;
    // The two amounts are easy to swap: amountForSale becomes the card's count, amountForBuy its
    // price.
    info->count = product->amountForSale;
    info->price = product->amountForBuy;
    copy->transform().SetLocalScale({kCardScale, kCardScale, kCardScale});
    // Comes last, when the fields above hold this model's values and not the template's.
    info->ChangeInfo();
  }
}

// Children stay among their parent's children until the end of the frame; a rebuild in the same
// frame appends after them.
static void DestroyChildren(Scene& scene, GameObject* parent) {
  if (!parent) return;
  const Transform& t = parent->transform();
  // Counting upwards reaches each child, since destroying one does not shift the others: three
  // children are taken at 0, 1 and 2.
  for (int i = 0; i < t.childCount(); ++i) scene.Destroy(t.GetChild(i)->gameObject());
}

// Leaves sellerStandings_ as it is; CharacteGenerate empties that list when it builds the seller
// row again.
void ShopManager::ClearAll() {
  for (GameObject* parent :
       {parentLiquids, parentVapes, parentLiquidsOrg, parentVapesOrg, parentCharacter}) {
    DestroyChildren(*scene(), parent);
  }
}

void ShopManager::LoadAll() {
  // Must come before the generators: run after them, it would destroy the new cards along with the
  // old.
  ClearAll();
  LiquidsGenerator();
  VapesGenerator();
  LiquidsOrganizationGenerat();
  VapesOrganizationGenerat();
  // The seller row was emptied with the rest; it is rebuilt at once, not when the shop reopens.
  CharacteGenerate();
}
