#pragma once

// The whole fixed-point library of the battle in one include.
#include "math/HashCodeExtension.h"
#include "math/LAxis.h"
#include "math/LFloat.h"
#include "math/LMath.h"
#include "math/LMathExtension.h"
#include "math/LMathVector.h"
#include "math/LMatrix33.h"
#include "math/LQuaternion.h"
#include "math/LRect.h"
#include "math/LUT.h"
#include "math/LVector2.h"
#include "math/LVector3.h"
#include "math/LVectorInt.h"
#include "math/Random.h"
#include "math/Vector3Int.h"
