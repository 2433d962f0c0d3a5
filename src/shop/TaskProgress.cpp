#include "shop/TaskProgress.h"

#include <cstdint>
#include <utility>

#include "frontend/DecimalFormat.h"
#include "state/SaveGame.h"

static TaskProgress Count(std::int32_t number, std::int32_t amount, bool textWhenMet) {
  const bool met = number >= amount;
  std::string text;
  if (!met || textWhenMet) text = std::to_string(number) + "/" + std::to_string(amount);
  return {true, met, std::move(text)};
}

static TaskProgress Time(float number, std::int32_t amount, bool shortestWins) {
  const float target = static_cast<float>(amount);
  const bool met = shortestWins ? number != 0 && number <= target : number >= target;
  return {true, met,
          met ? ""
              : FormatDecimal(number, "#.##", CurrentDecimalSeparator()) + "/" +
                    std::to_string(amount)};
}

TaskProgress MeasureTask(const TaskOrganization& task, const SaveGame& record) {
  const std::int32_t amount = task.amount;
  using T = OrganizationTaskType;
  switch (task.taskType) {
    case T::flyAmountCoin:
      return Count(record.flyLiquid.amountCoin, amount, false);
    case T::flyAmountPipe:
      return Count(record.flyLiquid.amountPipe, amount, false);
    case T::flyAmountGame:
      return Count(record.flyLiquid.amountGame, amount, false);
    case T::clickerAmountBottle:
      return Count(record.clicker.amountBottle, amount, false);
    case T::clickerAmountCoin:
      return Count(record.clicker.amountCoin, amount, false);
    case T::clickerAmountTime:
      return Time(record.clicker.amountTime, amount, true);
    case T::clickerAmountWin:
      return Count(record.clicker.amountWin, amount, false);
    case T::clickerAmountGame:
      return Count(record.clicker.amountGame, amount, false);
    case T::dripTipAmountScore:
      return Count(record.elusive.amountScore, amount, false);
    case T::dripTipAmountCoin:
      return Count(record.elusive.amountCoin, amount, false);
    case T::dripTipAmountTime:
      return Time(record.elusive.amountTime, amount, false);
    case T::dripTipAmountGame:
      return Count(record.elusive.amountGame, amount, false);
    case T::money:
      return Count(record.money, amount, true);
    case T::rutation:
      return Count(record.rutation, amount, true);
  }
  return {};
}
