#pragma once

#include "script/BinderState.h"

namespace korvane::test {

/// How a script reaches a bound member, as the tests that walk the bindings call it: a field reads
/// as a property does; an operator is reached through its metamethod and has no word.
inline const char* AccessOf(EMemberKind a_kind) {
    switch (a_kind) {
        case EMemberKind::Constructor:
            return "constructor";
        case EMemberKind::Method:
            return "method";
        case EMemberKind::Static:
            return "static";
        case EMemberKind::Property:
        case EMemberKind::Field:
            return "property";
        case EMemberKind::StaticProperty:
        case EMemberKind::StaticField:
            return "static property";
        case EMemberKind::Operator:
            return "";
    }
    return "";
}

}  // namespace korvane::test
