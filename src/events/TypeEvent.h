#pragma once
#include <cstdint>

// What a random event deals in.
enum class TypeEvent : std::int32_t { vape = 0, liquid = 1, money = 2 };
