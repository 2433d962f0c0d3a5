/*
 * Builds the organization cards and tears down the view they share. Both public generators call
 * GenerateOrganizations with a type and a container, and it makes a card for each matching
 * organization in the catalogue. A click on a card runs that card's OpenPanel. The cards are
 * handed the same panel, texts and contract button, so what one organization left there has to be
 * cleared before another is shown; CloseOrganizationView does that through ClearAllInfo.
 */
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/OrganizationInfo.h"
#include "shop/ShopManager.h"
#include "state/Load.h"

void ShopManager::LiquidsOrganizationGenerat() {
  GenerateOrganizations(TypeOrganization::liquids, parentLiquidsOrg);
}

void ShopManager::VapesOrganizationGenerat() {
  GenerateOrganizations(TypeOrganization::vape, parentVapesOrg);
}

void ShopManager::GenerateOrganizations(TypeOrganization type, GameObject* parent) {
  const Load& catalogue = Required(load, "catalogue configured for the shop");
  for (const Organization& organization : catalogue.organizations) {
    // Both types share one catalogue list, so each call skips the other's entries: with three
    // liquids and two vape organizations, the calls make three cards and two.
    if (organization.typeOrganization != type) continue;
    const GameObject& cardTemplate =
        Required(cardOrganization, "organization card template configured for the shop");
    GameObject* copy = scene()->Instantiate(cardTemplate, {0, 0, 0}, QuaternionIdentity(),
                                            &Required(parent, "organization card container"));
    copy->transform().SetLocalScale(
        {kOrganizationCardScale, kOrganizationCardScale, kOrganizationCardScale});
    auto& info = Required(copy->GetComponent<OrganizationInfo>(),
                          "OrganizationInfo on the organization card's root");
    // The listener holds the card's component by Ref and reads its fields only when clicked, so it
    // can be added before they are filled below.
    Required(copy->GetComponent<Button>(), "Button on the organization card's root")
        .onClick.AddListener([card = Ref<OrganizationInfo>(&info)] { card->OpenPanel(); });
    // The card's emblem, where the card has one apart from its frame.
    Image& picture = info.emblem ? *info.emblem
                                 : Required(copy->GetComponent<Image>(),
                                            "Image on the organization card's root");
    picture.sprite = organization.organizationPanel;

    info.organizationInfo = organization;
    info.description = descriptionOrganization;
    info.panel = organizationView;
    info.backButton = backButton;
    info.logo = logoOrganization;
    info.organiztionItem = organiztionItem;
    info.parentTasks = parentTasks;
    // The names cross here: the card's backButtonPanel is the shop's secondBackButton, while its
    // backButton is the shop's backButton.
    info.backButtonPanel = secondBackButton;
    info.button = buttonOrganizationContract;
    info.clickContract = clickContract;
    info.clickPanel = clickPanel;
    info.signedPanel = signedOrganization;
    info.productsText = productsOrganization;
    info.title = titleOrganization;
    // Needs the organization and the view's objects assigned above, so it stays last.
    info.ShowStanding();
  }
}

void ShopManager::ClearAllInfo() {
  if (GameObject* rows = parentTasks) {
    const Transform& t = rows->transform();
    for (int i = 0; i < t.childCount(); ++i) scene()->Destroy(t.GetChild(i)->gameObject());
  }
  // A contract listener left behind would still act for the earlier organization when the button
  // is pressed for the next one.
  if (GameObject* contract = buttonOrganizationContract) {
    Required(contract->GetComponent<Button>(), "Button on the contract button")
        .onClick.RemoveAllListeners();
  }
}

void ShopManager::CloseOrganizationView() {
  if (organizationView) organizationView->SetActive(false);
  if (secondBackButton) secondBackButton->SetActive(false);
  if (backButton) backButton->SetActive(true);
  ClearAllInfo();
}
