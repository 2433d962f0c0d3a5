#pragma once
#include <cstdint>

// The screen a rewarded advert pays out in.
enum class ADS_TYPE : std::int32_t { Clicker = 0, Skyflit = 1, Jump = 2, Runner = 3, Main = 4 };
