#pragma once
#include <cstdint>

// Which number of the save record a popup shows.
enum class Resource : std::int32_t { money = 0, rutation = 1 };
