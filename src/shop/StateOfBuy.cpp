#include "shop/StateOfBuy.h"

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "events/EventManager.h"
#include "state/Load.h"
#include "state/Saturating.h"
#include "state/SaveData.h"
#include "state/UpdateUI.h"

void StateOfBuy::Reflect(FieldVisitor& v) {
  v("data", data);
  v("load", load);
  v("eventManager", eventManager);
  v("updateUI", updateUI);
  v("countLiquids", countLiquids);
  v("countVapes", countVapes);
}

void StateOfBuy::Start() {
  eventManager = scene()->FindObjectOfType<EventManager>();
  updateUI = scene()->FindObjectOfType<UpdateUI>();
  StartCoroutine(SaleTimer());
}

void StateOfBuy::SaleProductState() {
  StartCoroutine(SaleTimer());
}

Routine StateOfBuy::SaleTimer() {
  co_await WaitForSeconds{kSecondsBetweenSales};
  Sale();
}

template <class Entry>
void StateOfBuy::SellOne(std::vector<Entry>& stock, std::int32_t count) {
  SaveGame& record = data->saveGames;
  // While a sale is made an offer can only be refused; the button comes back when an event
  // closes. The test looks at the liquids whichever list sells.
  if (!record.liquids.empty()) eventManager->_acceptButton->interactable = false;
  const auto p = static_cast<std::size_t>(scene()->platform().random->Range(0, count));
  const std::int32_t amount = stock[p].count;
  record.money = AddSaturated(record.money, amount);
  eventManager->UpdateInfo(Resource::money, amount);
  stock.erase(stock.begin() + static_cast<std::ptrdiff_t>(p));
}

void StateOfBuy::Sale() {
  SaveGame& record = data->saveGames;
  countLiquids = static_cast<std::int32_t>(record.liquids.size());
  countVapes = static_cast<std::int32_t>(record.vapes.size());
  const bool liquids = scene()->platform().random->Range(0, 100) < 50;
  if (liquids && countLiquids > 0) {
    SellOne(record.liquids, countLiquids);
    load->LoadLiquidOfSave();
  } else if (!liquids && countVapes > 0) {
    SellOne(record.vapes, countVapes);
    load->LoadVapeOfSave();
  }
  // Saved on every tick, sale or not. A failed write is logged by the store; the display and the
  // next tick still follow, or one bad write would end the sales for the rest of the scene.
  data->Save();
  updateUI->UpdateResourseUI();
  StartCoroutine(SaleTimer());
}
