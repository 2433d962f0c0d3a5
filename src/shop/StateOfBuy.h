#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class EventManager;
class Load;
class SaveData;
class UpdateUI;

// Stock sells by itself: every 20 seconds one entry of liquids or vapes (even chance) may sell
// for the money it was bought to bring.
class StateOfBuy : public ComponentOf<StateOfBuy> {
 public:
  static constexpr double kSecondsBetweenSales = 20;

  Ref<SaveData> data;
  Ref<Load> load;
  Ref<EventManager> eventManager;  // found at start
  Ref<UpdateUI> updateUI;          // found at start
  std::int32_t countLiquids = 0;
  std::int32_t countVapes = 0;

  void Start() override;
  void Reflect(FieldVisitor& v) override;

  // One sale attempt, then the next wait.
  void Sale();
  // Starts a wait; for a control to bind, the game itself never calls it.
  void SaleProductState();

 private:
  Routine SaleTimer();
  template <class Entry>
  void SellOne(std::vector<Entry>& stock, std::int32_t count);
};
