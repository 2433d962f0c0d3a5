#pragma once
// Records the save tests share: the default record's file line and a record of a game in play.
#include "state/SaveGame.h"

// The file of a default record, exactly.
inline const char* const kDefaultLine =
    R"({"liquids":[],"vapes":[],"organizationsSaves":[],"characterSaves":[],)"
    R"("flyLiquid":{"amountCoin":0,"amountPipe":0,"amountGame":0},)"
    R"("clicker":{"amountBottle":0,"amountCoin":0,"amountTime":0.0,"amountWin":0,"amountGame":0},)"
    R"("elusive":{"amountScore":0,"amountCoin":0,"amountTime":0.0,"amountGame":0},)"
    R"("money":0,"rutation":0,"sound":false,"music":false,"vibration":false,"amountAdsCheck":0,)"
    R"("isPromt":false})";

// A game in play: every member away from its default, negative reputation, fractional times.
inline SaveGame Played() {
  SaveGame g;
  g.liquids = {Liquids("0b9d7a52-3f7e-4c1a-9a55-0c1e2d3f4a5b", "MangoIce", 120),
               Liquids("1c2e3f40-5a6b-4c7d-8e9f-a0b1c2d3e4f5", "Berry", 90),
               Liquids("2d3f4051-6b7c-4d8e-9fa0-b1c2d3e4f506", "MangoIce", 120)};
  g.vapes = {Vape("3e405162-7c8d-4e9f-a0b1-c2d3e4f50617", "PodX", 400),
             Vape("4f516273-8d9e-4fa0-b1c2-d3e4f5061728", "Tank", 650)};
  g.organizationsSaves = {OrganizationsSave("Cloud"), OrganizationsSave("Drip")};
  g.characterSaves = {CharacterSave("Anna"), CharacterSave("Boris")};
  g.characterSaves[1].isSelect = true;
  g.flyLiquid = {31, 7, 4};
  g.clicker = {12, 300, 3.75f, 2, 5};
  g.elusive = {88, 45, 0.1f, 3};
  g.money = 1520;
  g.rutation = -15;
  g.sound = true;
  g.music = false;
  g.vibration = true;
  g.amountAdsCheck = 4;
  g.isPromt = true;
  return g;
}
