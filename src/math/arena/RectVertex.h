#pragma once

#include "math/LFloat.h"

namespace korvane::QMath {

/// An axis-aligned rectangle of the ground; y is the map's z.
class RectVertex {
public:
    LFloat xMin;
    LFloat xMax;
    LFloat yMin;
    LFloat yMax;
};

}  // namespace korvane::QMath
