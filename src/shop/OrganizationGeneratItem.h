#pragma once
#include "engine/core/Component.h"

class Image;
class Text;

// One task row of the organization view: the met or unmet icon and the progress text.
class OrganizationGeneratItem : public ComponentOf<OrganizationGeneratItem> {
 public:
  Ref<Image> icon;
  Ref<Text> amountText;

  void Reflect(FieldVisitor& v) override;
};
