#pragma once
#include "engine/math/Math.h"

class GameObject;

// Sizes a product's copy for a display: scaled, at its present turn, to the largest size that
// fits the box and stood with its lowest point on the floor, centred over it. The product's
// extent is its tap target's box (the first child's collider), which encloses the whole model.
// box and floor are in the copy's parent's space; a tilted floor (turned by tilt about the floor
// point, as a stand seen from above) carries the copy with it. A copy without a tap target box
// keeps its place and size.
void FitOnFloor(GameObject& copy, Vector3 box, Vector3 floor,
                Quaternion tilt = QuaternionIdentity());
