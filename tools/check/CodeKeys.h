#pragma once
#include <array>

// Keys that the game's code looks up by name, not found in any scene or asset. Add a line here for
// each key that code builds or names (a prefix and a name counts too: list every key it makes).
struct CodeKey {
  const char* key;
  const char* where;
};

inline constexpr std::array<CodeKey, 20> kCodeKeys{{
    // The shop's card of a product that a contract unlocks: the text before the organization.
    {"StrikeContractLockuot", "the shop's cards of locked products"},
    // The seller preview's button once the seller is owned.
    {"SelectSeller_Button", "the seller preview's select button"},
    // The settings' export and import of the game: built only where the platform lets the
    // player carry files (the browser build), so no scene the checker builds has them.
    {"Export", "the settings' export button"},
    {"Import", "the settings' import button"},
    {"Import_Refused", "the settings' line for a picked file that is not a save"},
    {"Import_NotWritten", "the settings' line for an import that could not be written"},
    // The save notice: a save failed (the disk full, or another cause), and one worked again.
    {"SaveNotice_DiskFull", "the save notice"},
    {"SaveNotice_NotSaved", "the save notice"},
    {"SaveNotice_Saved", "the save notice"},
    // The browser page's card over a phone held sideways (app/web/WebMain.cpp).
    {"TurnUpright", "the browser page's card for a phone held sideways"},
    // The shop's line after a purchase, made when a product is bought.
    {"BuyToast", "the shop's line after a purchase"},
    {"BuyToast_Seller", "the shop's line after a seller is bought"},
    {"BuyToast_Contract", "the shop's line after a contract is signed"},
    // A seller card's line once the seller is bought, and once chosen.
    {"SellerCard_Owned", "the seller cards' standing line"},
    {"SellerCard_Chosen", "the seller cards' standing line"},
    // An organization card's status line: ready to sign, and the tasks met so far ("{0}" is
    // "1/3"); a signed one reads the view's "Organization_Signed".
    {"OrganizationCard_Ready", "the organization cards' status line"},
    {"OrganizationCard_Tasks", "the organization cards' status line"},
    // The event panel's line under an accept button that is switched off, saying why.
    {"EventReason_Sale", "the event panel's reason line"},
    {"EventReason_NoVape", "the event panel's reason line"},
    {"EventReason_NoLiquid", "the event panel's reason line"},
}};
