/*
 * Exposes a task row's icon and text to the field visitor.
 */
#include "shop/OrganizationGeneratItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void OrganizationGeneratItem::Reflect(FieldVisitor& v) {
  v("icon", icon);
  v("amountText", amountText);
}
