#pragma once
#include <string>

#include "engine/core/Component.h"
#include "organizations/Organization.h"

class AudioSource;
class GameObject;
class Image;
class SaveData;
class Text;

// One organization card of the shop. Every reference but the organization points at the shop's
// single organization view, which all cards share: the card fills it when tapped, measures the
// contract's tasks against the record, and signs the contract from its button.
class OrganizationInfo : public ComponentOf<OrganizationInfo> {
 public:
  Organization organizationInfo;
  Ref<Text> description;
  Ref<GameObject> panel;
  Ref<Image> logo;
  Ref<GameObject> button;           // the contract button
  Ref<GameObject> backButton;       // the shop's own back control
  Ref<GameObject> backButtonPanel;  // the view's back control
  Ref<GameObject> parentTasks;
  Ref<GameObject> organiztionItem;  // template of a task row
  Ref<AudioSource> clickPanel;
  Ref<AudioSource> clickContract;
  // The card's own face: the emblem, the organization's name, and where its contract stands.
  Ref<Image> emblem;
  Ref<Text> nameText;
  Ref<Text> statusText;
  // The view's title, and its part for a signed contract: its mark, and the products the
  // contract opened.
  Ref<Text> title;
  Ref<GameObject> signedPanel;
  Ref<Text> productsText;

  // Where a contract stands, as the card says it.
  enum class Standing { locked, ready, contracted };

  void Reflect(FieldVisitor& v) override;
  // The card follows the record while the shop is open: money spent or a game won changes what
  // its contract still needs.
  void Update() override;

  // Opens the view on this organization; a view already open takes no second opening, so that
  // rows and contract listeners cannot pile up.
  void OpenPanel();
  // Adds the task's row to the view, filled from the record, and sets the task's isReady.
  void SearchTypeTask(TaskOrganization& item);
  // Pays the money and reputation targets, appends the contract, rebuilds the shop's cards so
  // that the organization's products open at once, and writes the save file.
  void AddNewContract();

  // Fills the card's name and status line from the record as it is now.
  void ShowStanding();
  Standing standing() const { return standing_; }

  static constexpr float kRowScale = 1.2f;

 private:
  bool Signed() const;
  // The display names of the catalogue's products that name this organization, one a line.
  std::string OpenedProducts() const;
  void ShowSigned(bool isSigned);
  Standing standing_ = Standing::locked;
  const SaveData* store_ = nullptr;  // found at the first look, kept: the card looks every frame
  int met_ = -1;  // tasks met when the status line was last written; -1 before it was
};
