#pragma once
#include <string>
#include <string_view>

#include "frontend/LocalizationData.h"

// Reads the text of a language file: {"items":[{"key":..,"value":..},..]}, other members ignored.
// Anything else throws std::runtime_error naming source and the place that is wrong.
LocalizationData ParseLocalizationData(std::string_view text, const std::string& source);
