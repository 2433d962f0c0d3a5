#pragma once
#include "engine/core/Component.h"
#include "organizations/Organization.h"

class AudioSource;
class GameObject;
class Image;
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

  void Reflect(FieldVisitor& v) override;

  // Opens the view on this organization; a view already open takes no second opening, so that
  // rows and contract listeners cannot pile up.
  void OpenPanel();
  // Adds the task's row to the view, filled from the record, and sets the task's isReady.
  void SearchTypeTask(TaskOrganization& item);
  // Pays the money and reputation targets, appends the contract, rebuilds the shop's cards so
  // that the organization's products open at once, and writes the save file.
  void AddNewContract();

  static constexpr float kRowScale = 1.2f;

 private:
  bool Signed() const;
};
