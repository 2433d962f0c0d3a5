#pragma once
#include "engine/math/Math.h"

class GameObject;

// The shop panel's size: its rows span its width, its views and the seller preview cover it.
inline constexpr Vector2 kShopPanelSize{1080, 1740};

// A row of the shop panel that the finger scrolls sideways, its cards spaced and padded by the
// layout; returns its content, the container of the cards.
GameObject* CardRow(GameObject* panel, const char* name, float y, float height, float spacing,
                    float overhang);
