#include "host/registration/RegisterCLRMethodRedirectionHelper.h"

#include "script/ScriptDomain.h"

namespace korvane {
namespace {

/// Calls the bound log member (upvalue 1) with the script's call stack appended to its text, which
/// is argument 1, or argument 2 where the first names the module.
template <int TextArgument>
int WithStack(lua_State* a_L) {
    if (lua_type(a_L, TextArgument) == LUA_TSTRING) {
        luaL_traceback(a_L, a_L, nullptr, 1);
        lua_pushvalue(a_L, TextArgument);
        lua_pushliteral(a_L, "\n");
        lua_rotate(a_L, -3, -1);
        lua_concat(a_L, 3);
        lua_replace(a_L, TextArgument);
    }
    lua_pushvalue(a_L, lua_upvalueindex(1));
    lua_insert(a_L, 1);
    lua_call(a_L, lua_gettop(a_L) - 1, LUA_MULTRET);
    return lua_gettop(a_L);
}

}  // namespace

void RegisterCLRMethodRedirectionHelper::Register(ScriptDomain& a_domain) {
    auto& redirections = const_cast<ScriptRegistry&>(a_domain.Registry()).redirections;
    for (const char* member : {"Logger.Log", "Logger.Warning", "Logger.Error", "Logger.LogToFile", "Debug.Log",
                               "Debug.LogWarning", "Debug.LogError"})
        redirections[member] = &WithStack<1>;
    redirections["Logger.LogEx"] = &WithStack<2>;
}

}  // namespace korvane
