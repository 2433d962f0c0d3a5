#pragma once
#include "engine/core/Component.h"

// Clips its object's children to the object's box, without a graphic of its own: outside it they
// are neither seen nor hit.
class RectMask2D final : public ComponentOf<RectMask2D> {};
