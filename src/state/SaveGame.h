#pragma once
// The save record: everything of a game that outlives a scene or a restart. It is written whole,
// as one line of JSON, by the save store (SaveData.h); the members' order is the file's order.
//
// Each record lists its members once, in Members(self, visit), by name and in declaration order.
// That one list serves Reflect (the engine's copy and the script driver's printing) and the JSON
// writer and reader (SaveJson.cpp), which walk it with visitors of their own, without a second
// list of names and without virtual calls.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflection.h"

// One liquid in stock.
struct Liquids {
  std::string id;          // a random UUID, made when the entry is made
  std::string LiquidName;  // the product model's name in the catalogue
  std::int32_t count = 0;  // the money the entry brings when it sells

  Liquids() = default;
  // (id, imageName, count)
  Liquids(std::string newId, std::string imageName, std::int32_t amount)
      : id(std::move(newId)), LiquidName(std::move(imageName)), count(amount) {}

  template <class Self, class V>
  static void Members(Self& self, V& visit) {
    visit("id", self.id);
    visit("LiquidName", self.LiquidName);
    visit("count", self.count);
  }
  void Reflect(FieldVisitor& v) { Members(*this, v); }
  bool operator==(const Liquids&) const = default;
};

// One vape in stock; as Liquids.
struct Vape {
  std::string id;
  std::string vapeName;
  std::int32_t count = 0;

  Vape() = default;
  // (id, vapeName, count)
  Vape(std::string newId, std::string name, std::int32_t amount)
      : id(std::move(newId)), vapeName(std::move(name)), count(amount) {}

  template <class Self, class V>
  static void Members(Self& self, V& visit) {
    visit("id", self.id);
    visit("vapeName", self.vapeName);
    visit("count", self.count);
  }
  void Reflect(FieldVisitor& v) { Members(*this, v); }
  bool operator==(const Vape&) const = default;
};

// An organization under contract.
struct OrganizationsSave {
  std::string nameOrganization;

  OrganizationsSave() = default;
  explicit OrganizationsSave(std::string name) : nameOrganization(std::move(name)) {}

  template <class Self, class V>
  static void Members(Self& self, V& visit) {
    visit("nameOrganization", self.nameOrganization);
  }
  void Reflect(FieldVisitor& v) { Members(*this, v); }
  bool operator==(const OrganizationsSave&) const = default;
};

// A seller the player owns; isSelect marks the chosen one.
struct CharacterSave {
  std::string key;
  bool isSelect = false;

  CharacterSave() = default;
  explicit CharacterSave(std::string sellerKey) : key(std::move(sellerKey)) {}

  template <class Self, class V>
  static void Members(Self& self, V& visit) {
    visit("key", self.key);
    visit("isSelect", self.isSelect);
  }
  void Reflect(FieldVisitor& v) { Members(*this, v); }
  bool operator==(const CharacterSave&) const = default;
};

// Statistics of the flying mini-game.
struct FlyLiquid {
  std::int32_t amountCoin = 0;  // money earned in all flights
  std::int32_t amountPipe = 0;  // best number of obstacles passed in one flight
  std::int32_t amountGame = 0;  // flights played

  template <class Self, class V>
  static void Members(Self& self, V& visit) {
    visit("amountCoin", self.amountCoin);
    visit("amountPipe", self.amountPipe);
    visit("amountGame", self.amountGame);
  }
  void Reflect(FieldVisitor& v) { Members(*this, v); }
  bool operator==(const FlyLiquid&) const = default;
};

// Statistics of the jar clicker.
struct ClickerSave {
  std::int32_t amountBottle = 0;  // jars filled
  std::int32_t amountCoin = 0;    // money earned
  float amountTime = 0;           // shortest winning time in seconds; 0 while none was won
  std::int32_t amountWin = 0;     // games won
  std::int32_t amountGame = 0;    // games played

  template <class Self, class V>
  static void Members(Self& self, V& visit) {
    visit("amountBottle", self.amountBottle);
    visit("amountCoin", self.amountCoin);
    visit("amountTime", self.amountTime);
    visit("amountWin", self.amountWin);
    visit("amountGame", self.amountGame);
  }
  void Reflect(FieldVisitor& v) { Members(*this, v); }
  bool operator==(const ClickerSave&) const = default;
};

// Statistics of the drip-tip dodging game.
struct ElusiveDripTip {
  std::int32_t amountScore = 0;  // best score
  std::int32_t amountCoin = 0;   // money earned
  float amountTime = 0;          // longest time survived in seconds
  std::int32_t amountGame = 0;   // games played

  template <class Self, class V>
  static void Members(Self& self, V& visit) {
    visit("amountScore", self.amountScore);
    visit("amountCoin", self.amountCoin);
    visit("amountTime", self.amountTime);
    visit("amountGame", self.amountGame);
  }
  void Reflect(FieldVisitor& v) { Members(*this, v); }
  bool operator==(const ElusiveDripTip&) const = default;
};

// The whole record. Money and reputation change only through AddSaturated (Saturating.h).
struct SaveGame {
  std::vector<Liquids> liquids;                       // liquids in stock, oldest first
  std::vector<Vape> vapes;                            // vapes in stock, oldest first
  std::vector<OrganizationsSave> organizationsSaves;  // in signing order
  std::vector<CharacterSave> characterSaves;          // in order of purchase
  FlyLiquid flyLiquid;
  ClickerSave clicker;
  ElusiveDripTip elusive;
  std::int32_t money = 0;
  std::int32_t rutation = 0;  // reputation; may be negative
  bool sound = false;
  bool music = false;
  bool vibration = false;
  std::int32_t amountAdsCheck = 0;  // returns from a mini-game since the last interstitial
  bool isPromt = false;             // the first-start tutorial prompt was closed

  template <class Self, class V>
  static void Members(Self& self, V& visit) {
    visit("liquids", self.liquids);
    visit("vapes", self.vapes);
    visit("organizationsSaves", self.organizationsSaves);
    visit("characterSaves", self.characterSaves);
    visit("flyLiquid", self.flyLiquid);
    visit("clicker", self.clicker);
    visit("elusive", self.elusive);
    visit("money", self.money);
    visit("rutation", self.rutation);
    visit("sound", self.sound);
    visit("music", self.music);
    visit("vibration", self.vibration);
    visit("amountAdsCheck", self.amountAdsCheck);
    visit("isPromt", self.isPromt);
  }
  void Reflect(FieldVisitor& v) { Members(*this, v); }
  bool operator==(const SaveGame&) const = default;
};
