#pragma once
// The game's palette for the pictures painted at start-up, one place for every sprite file.
#include "engine/math/Math.h"

inline Color Hex(unsigned rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
          alpha};
}

inline const Color kPanelFill = Hex(0x1E1630);
inline const Color kAccent1 = Hex(0x5BE7C4);
inline const Color kAccent2 = Hex(0xFF5FA2);
inline const Color kMoney = Hex(0xFFC83D);
inline const Color kNight = Hex(0x1B1226);
inline const Color kLight = Hex(0xF4EEFF);
inline const Color kWall = Hex(0x4A3566);
inline const Color kShelf = Hex(0x1F6F78);
inline const Color kShelfEdge = Hex(0x2E8C95);
