#pragma once

#include <string>
#include <string_view>

#include "script/ScriptValue.h"

namespace korvane {

class ScriptDomain;

/// JSON to Lua tables and back, for the data files that the exporters write and the game reads.
/// Objects become tables by key, arrays sequences (from 1), `null` nil (so an array's nulls leave
/// holes); a byte-order mark in front of the text is skipped. Encoding writes a table whose keys are
/// exactly 1..n as an array, any other table as an object, and the empty table as `{}`.
class ScriptJson {
public:
    /// Deeper nesting is refused: it would exhaust the stack on the way in or out.
    static constexpr int kDeepest = 200;

    /// Throws `ScriptError` naming the place for malformed or too deeply nested text.
    static ScriptValue Decode(lua_State* a_L, std::string_view a_text);
    /// Throws `ScriptError` for a cycle, a value too deep, or a value JSON has no form for.
    static std::string Encode(lua_State* a_L, int a_index, bool a_pretty);

    /// Binds `Json.Decode(text)` and `Json.Encode(value [, pretty])`.
    static void Bind(ScriptDomain& a_domain);
};

}  // namespace korvane
