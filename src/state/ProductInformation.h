#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "state/WhatIsIt.h"

// The product data on the root of every product model.
class ProductInformation : public ComponentOf<ProductInformation> {
 public:
  std::int32_t amountForBuy = 0;   // price in the shop
  std::int32_t amountForSale = 0;  // what one stock entry brings when it sells
  std::string sprite;              // icon of the shop card
  WhatIsIt whatIsIt = WhatIsIt::liquids;
  std::string nameOrganization;  // whose contract unlocks it in the shop

  void Reflect(FieldVisitor& v) override {
    v("amountForBuy", amountForBuy);
    v("amountForSale", amountForSale);
    v("sprite", sprite);
    v("whatIsIt", whatIsIt);
    v("nameOrganization", nameOrganization);
  }
};
