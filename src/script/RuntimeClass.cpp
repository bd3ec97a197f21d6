#include "script/RuntimeClass.h"

#include <exception>
#include <optional>
#include <string>

#include "script/Guard.h"

namespace korvane {
namespace script {
namespace {

/// Runs `a_function`; a C++ exception becomes a Lua error at the script's line.
int Protected(lua_State* a_L, lua_CFunction a_function) {
    std::string failure;
    std::optional<ScriptError> scriptError;
    try {
        return a_function(a_L);
    } catch (const ScriptError& error) {
        scriptError.emplace(error);
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (void*) {
        throw;  // a Lua error on its way out
    } catch (...) {
        failure = "unknown C++ exception";
    }
    if (scriptError)
        RaiseAgain(a_L, nullptr, *scriptError);
    RaiseInScript(a_L, failure);
}

int GuardedCall(lua_State* a_L) {
    return Protected(a_L, lua_tocfunction(a_L, lua_upvalueindex(1)));
}

/// A method (upvalue 1, guarded) whose errors name it (upvalue 2) as the binder's do, after the
/// script's position: "game.lua:12: list.Add: ...". A text that names it already, and an error
/// object that is no text, pass as they are.
int NamedCall(lua_State* a_L) {
    const int arguments = lua_gettop(a_L);
    lua_pushvalue(a_L, lua_upvalueindex(1));
    lua_insert(a_L, 1);
    if (lua_pcall(a_L, arguments, LUA_MULTRET, 0) == LUA_OK)
        return lua_gettop(a_L);
    if (lua_type(a_L, -1) != LUA_TSTRING)
        return lua_error(a_L);
    const std::string message = lua_tostring(a_L, -1);
    const std::string name = lua_tostring(a_L, lua_upvalueindex(2));
    if (message.find(name) != std::string::npos)
        return lua_error(a_L);
    luaL_where(a_L, 1);
    const std::string where = lua_tostring(a_L, -1);
    const bool placed = !where.empty() && message.starts_with(where);
    const std::string text =
        placed ? where + name + ": " + message.substr(where.size()) : where + name + ": " + message;
    lua_pushlstring(a_L, text.data(), text.size());
    return lua_error(a_L);
}

void PushGuarded(lua_State* a_L, lua_CFunction a_function) {
    lua_pushcfunction(a_L, a_function);
    lua_pushcclosure(a_L, &GuardedCall, 1);
}

const ClassInfo& ClassOf(lua_State* a_L) {
    return *static_cast<const ClassInfo*>(lua_touserdata(a_L, lua_upvalueindex(3)));
}

const RuntimeMembers& HooksOf(lua_State* a_L) {
    return *static_cast<const RuntimeMembers*>(lua_touserdata(a_L, lua_upvalueindex(2)));
}

std::string KeyText(lua_State* a_L, int a_index) {
    if (lua_type(a_L, a_index) == LUA_TSTRING || lua_type(a_L, a_index) == LUA_TNUMBER) {
        std::string text = luaL_tolstring(a_L, a_index, nullptr);
        lua_pop(a_L, 1);
        return text;
    }
    return std::string("(") + luaL_typename(a_L, a_index) + ")";
}

// Upvalues of the three: the methods table, the hooks, the class.
int RuntimeIndex(lua_State* a_L) {
    lua_settop(a_L, 2);
    lua_pushvalue(a_L, 2);
    if (lua_rawget(a_L, lua_upvalueindex(1)) == LUA_TFUNCTION)
        return 1;
    lua_settop(a_L, 2);
    if (!HooksOf(a_L).get)
        RaiseInScript(a_L, "'" + KeyText(a_L, 2) + "' is not a member of " + ClassOf(a_L).name);
    return Protected(a_L, HooksOf(a_L).get);
}

int RuntimeNewIndex(lua_State* a_L) {
    lua_settop(a_L, 3);
    lua_pushvalue(a_L, 2);
    if (lua_rawget(a_L, lua_upvalueindex(1)) == LUA_TFUNCTION)
        RaiseInScript(a_L, "cannot assign to the method " + ClassOf(a_L).name + "." + KeyText(a_L, 2));
    lua_settop(a_L, 3);
    if (!HooksOf(a_L).set)
        RaiseInScript(a_L, "'" + KeyText(a_L, 2) + "' is not a member of " + ClassOf(a_L).name);
    Protected(a_L, HooksOf(a_L).set);
    return 0;
}

int RuntimeCall(lua_State* a_L) {
    if (!HooksOf(a_L).call)
        RaiseInScript(a_L, "a " + ClassOf(a_L).name + " cannot be called");
    return Protected(a_L, HooksOf(a_L).call);
}

}  // namespace

void RaiseInScript(lua_State* a_L, const std::string& a_message) {
    // Level 1 is the C function running now, which has no line; level 2 is the script that used it.
    luaL_where(a_L, 1);
    if (lua_rawlen(a_L, -1) == 0) {
        lua_pop(a_L, 1);
        luaL_where(a_L, 2);
    }
    lua_pushlstring(a_L, a_message.data(), a_message.size());
    lua_concat(a_L, 2);
    lua_error(a_L);
    throw;  // not reached: lua_error does not return
}

ClassInfo& CreateRuntimeClass(lua_State* a_L, std::size_t a_id, const std::type_info& a_type, const std::string& a_name,
                              void (*a_destroy)(Proxy*), const RuntimeMembers& a_members) {
    ClassInfo& info =
        CreateClass(a_L, a_id, a_type, a_name, nullptr, nullptr, true, a_destroy, a_destroy != nullptr, false);
    // The hooks live as long as the state: a userdata kept by the closures that use it.
    auto* hooks = static_cast<RuntimeMembers*>(lua_newuserdatauv(a_L, sizeof(RuntimeMembers), 0));
    *hooks = a_members;
    const int hooksIndex = lua_gettop(a_L);

    lua_rawgeti(a_L, LUA_REGISTRYINDEX, info.metatable);
    const struct {
        const char* event;
        lua_CFunction function;
    } events[] = {{"__index", &RuntimeIndex}, {"__newindex", &RuntimeNewIndex}, {"__call", &RuntimeCall}};
    for (const auto& event : events) {
        lua_rawgeti(a_L, LUA_REGISTRYINDEX, info.members);
        lua_pushvalue(a_L, hooksIndex);
        lua_pushlightuserdata(a_L, &info);
        lua_pushcclosure(a_L, event.function, 3);
        lua_setfield(a_L, -2, event.event);
    }
    lua_pop(a_L, 2);
    return info;
}

void AddRuntimeMethod(lua_State* a_L, const ClassInfo& a_class, const char* a_name, lua_CFunction a_function,
                      const char* a_signature) {
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, a_class.members);
    PushGuarded(a_L, a_function);
    lua_pushstring(a_L, (a_class.name + "." + a_name).c_str());
    lua_pushcclosure(a_L, &NamedCall, 2);
    lua_setfield(a_L, -2, a_name);
    lua_pop(a_L, 1);
    // The class belongs to the registry, which the reference reads; only its list grows here.
    if (a_signature)
        const_cast<ClassInfo&>(a_class).listed.push_back(
            {a_name, EMemberKind::Method,
             [signature = std::string(a_signature)](const ScriptRegistry&) { return signature; }});
}

void AddRuntimeMetamethod(lua_State* a_L, const ClassInfo& a_class, const char* a_event, lua_CFunction a_function) {
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, a_class.metatable);
    PushGuarded(a_L, a_function);
    lua_setfield(a_L, -2, a_event);
    lua_pop(a_L, 1);
}

}  // namespace script
}  // namespace korvane
