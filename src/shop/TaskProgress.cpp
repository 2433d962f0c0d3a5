/*
 * Judges one contract task against the save record. Read turns the task's type into a number plus
 * flags for how to compare and show it, and Met applies the comparison. MeasureTask and TaskMet
 * both go through that pair, so a row and a plain yes-or-no check cannot disagree. Nothing is
 * cached: each call reads the record afresh.
 */
#include "shop/TaskProgress.h"

#include <cstdint>
#include <optional>

#include "frontend/DecimalFormat.h"
#include "state/SaveGame.h"

// The number a task measures, read from the record, and how it is compared and written.
struct TaskReading {
  double number = 0;
  bool time = false;
  bool shortestWins = false;
  bool textWhenMet = false;  // money and reputation keep their figures once met
};

static std::optional<TaskReading> Read(OrganizationTaskType type, const SaveGame& record) {
  using T = OrganizationTaskType;
  // A double holds a 32-bit integer exactly, so counts lose nothing here or on the way back to
  // text.
  auto count = [](std::int32_t n) { return TaskReading{static_cast<double>(n)}; };
  switch (type) {
    case T::flyAmountCoin:
      return count(record.flyLiquid.amountCoin);
    case T::flyAmountPipe:
      return count(record.flyLiquid.amountPipe);
    case T::flyAmountGame:
      return count(record.flyLiquid.amountGame);
    case T::clickerAmountBottle:
      return count(record.clicker.amountBottle);
    case T::clickerAmountCoin:
      return count(record.clicker.amountCoin);
    case T::clickerAmountTime:
      return TaskReading{record.clicker.amountTime, true, true};
    case T::clickerAmountWin:
      return count(record.clicker.amountWin);
    case T::clickerAmountGame:
      return count(record.clicker.amountGame);
    case T::dripTipAmountScore:
      return count(record.elusive.amountScore);
    case T::dripTipAmountCoin:
      return count(record.elusive.amountCoin);
    case T::dripTipAmountTime:
      return TaskReading{record.elusive.amountTime, true, false};
    case T::dripTipAmountGame:
      return count(record.elusive.amountGame);
    case T::money:
      return TaskReading{static_cast<double>(record.money), false, false, true};
    case T::rutation:
      return TaskReading{static_cast<double>(record.rutation), false, false, true};
  }
  // Reached by a type value outside the cases above; callers must test for the empty result.
  return std::nullopt;
}

static bool Met(const TaskReading& r, std::int32_t amount) {
  if (!r.time) return r.number >= amount;
  // Times are single-precision in the record; the target is compared as one too.
  const float number = static_cast<float>(r.number);
  const float target = static_cast<float>(amount);
  // Zero means no winning time yet; without that test 0 <= 30 would pass. With a target of 30,
  // 12.5 is met and 30.5 is not.
  return r.shortestWins ? number != 0 && number <= target : number >= target;
}

TaskProgress MeasureTask(const TaskOrganization& task, const SaveGame& record) {
  const std::optional<TaskReading> r = Read(task.taskType, record);
  if (!r) return {};
  const std::string number =
      r->time ? FormatDecimal(static_cast<float>(r->number), "#.##", CurrentDecimalSeparator())
              : std::to_string(static_cast<std::int64_t>(r->number));
  const bool met = Met(*r, task.amount);
  // With a target of 10, a count of 7 gives "7/10" and a count of 12 gives no text, while money of
  // 12 gives "12/10".
  if (met && !r->textWhenMet) return {true, true, ""};
  return {true, met, number + "/" + std::to_string(task.amount)};
}

bool TaskMet(const TaskOrganization& task, const SaveGame& record) {
  const std::optional<TaskReading> r = Read(task.taskType, record);
  return r && Met(*r, task.amount);
}
