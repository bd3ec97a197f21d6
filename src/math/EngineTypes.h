#pragma once

#include <cstdint>

/// The engine's float and integer vectors and its float rectangle, as the battle maths hands them to the
/// view. The maths takes only headers from the floors below it; until the engine's own value types are
/// there to include, these stand in with the same fields and layout.
namespace korvane::QMath {

struct EngineVector2 {
    float x = 0;
    float y = 0;
};

struct EngineVector3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct EngineVector3Int {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
};

struct EngineRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

}  // namespace korvane::QMath
