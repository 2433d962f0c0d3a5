#pragma once
#include <string>

#include "organizations/Organization.h"

struct SaveGame;

// How far the player is with one contract task: whether its type is known at all, whether it is
// met, and the text of its row.
struct TaskProgress {
  bool known = false;
  bool met = false;
  std::string text;
};

// Measures the task's number in the record against its target. Counts and money compare as whole
// numbers (met at or above the target); the shortest clicker win is met at or below the target once
// a game was won; the longest dodging time at or above it. A met statistic shows no text (its
// row's met icon says it); money and reputation always show "number/target". Times show in the
// pattern "#.##" with the decimal separator of the loaded language ("12,5/30").
TaskProgress MeasureTask(const TaskOrganization& task, const SaveGame& record);

// Whether the task is met, as MeasureTask says, without writing its text.
bool TaskMet(const TaskOrganization& task, const SaveGame& record);
