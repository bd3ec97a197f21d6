/*
 * Includes the main maths headers together, so building it shows that they compile side by side.
 */
#include <gtest/gtest.h>

#include "math/QMath.h"
#include "math/arena/Displacement.h"
#include "math/arena/EntityPosition.h"
#include "math/arena/NetJitterTime.h"
#include "math/spatial/DStarLiteManager.h"
#include "math/spatial/Geometry.h"
#include "math/spatial/QTreeManager.h"

TEST(Smoke, Builds) { SUCCEED(); }
