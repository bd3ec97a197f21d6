#pragma once

#include "math/LFloat.h"
#include "script/Stack.h"

// Scripts may pass a whole number wherever the battle maths takes an `LFloat`, as C++ does by the
// implicit `LFloat(int)`: 3 is 3.0. An `LFloat` itself is the exact match, so an overload that takes an
// int still wins for an integer. host/bindings/Bindings.h includes this, so that every binding file reads
// an `LFloat` parameter by the same rule.

namespace korvane::script {

template <>
struct Arg<QMath::LFloat> {
    using Stored = QMath::LFloat;
    static int Score(lua_State* a_L, int a_index) {
        if (const int exact = ScoreObject<QMath::LFloat>(a_L, a_index))
            return exact;
        return lua_isinteger(a_L, a_index) && Stack<int32_t>::Score(a_L, a_index) ? 1 : 0;
    }
    static Stored Get(lua_State* a_L, int a_index, const Where& a_where) {
        if (lua_isinteger(a_L, a_index))
            return QMath::LFloat(Stack<int32_t>::Get(a_L, a_index, a_where));
        return *ToObject<QMath::LFloat>(a_L, a_index, a_where);
    }
    static Stored Pass(Stored a_stored) { return a_stored; }
};
template <>
struct Arg<const QMath::LFloat&> : Arg<QMath::LFloat> {};

}  // namespace korvane::script
