#pragma once
#include <string>

// A time of a task row in the pattern "#.##": rounded half away from zero to at most two
// decimals, no trailing zeros, no digit before the point when the whole part is 0 (".5"), and
// nothing at all for 0. The point is the separator in every language.
std::string FormatTaskTime(float seconds);
