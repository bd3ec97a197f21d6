#pragma once

#include <exception>
#include <optional>
#include <string>

#include "script/ScriptError.h"
#include "script/Stack.h"

namespace korvane {
namespace script {

/// Raises `a_error` into Lua as the value the script threw, keeping its traceback.
[[noreturn]] void RaiseAgain(lua_State* a_L, const ScriptError& a_error);

/// Runs a bound C++ body; a C++ exception becomes a Lua error naming the member. Lua's own errors
/// pass through untouched: with the C++ build of Lua they unwind as thrown pointers, and Lua's
/// catch-all would otherwise swallow a C++ exception and lose its text.
template <class F>
int Guarded(lua_State* a_L, const Member* a_member, F&& a_body) {
    std::string failure;
    std::optional<ScriptError> scriptError;
    try {
        return a_body();
    } catch (const ScriptError& error) {
        scriptError.emplace(error);
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (void*) {
        throw;
    } catch (...) {
        failure = "unknown C++ exception";
    }
    if (scriptError)
        RaiseAgain(a_L, *scriptError);
    Raise(a_L, a_member, failure);
}

}  // namespace script
}  // namespace korvane
