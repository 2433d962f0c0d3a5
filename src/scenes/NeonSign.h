#pragma once
#include "engine/math/Math.h"

class GameObject;

// The shop's name in neon tubes on a dark plate, "Mist" in the first accent and "market" in the
// second, centred on `centre` (the plate's front faces -z) and `letterHeight` tall.
GameObject* BuildNeonSign(GameObject* parent, Vector3 centre, float letterHeight);
