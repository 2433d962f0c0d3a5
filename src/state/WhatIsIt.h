#pragma once
#include <cstdint>

// Which stock list a product goes to.
enum class WhatIsIt : std::int32_t { vape = 0, liquids = 1 };
