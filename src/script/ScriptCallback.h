#pragma once

#include <optional>
#include <tuple>

#include "base/Callback.h"
#include "script/Guard.h"
#include "script/ScriptError.h"
#include "script/Stack.h"

namespace korvane {
namespace script {

/// Marks a callback's key as made from a script function (the other words: the function, the domain).
inline constexpr std::uintptr_t kScriptFunctionTag = 0x5c41;

int MessageHandler(lua_State* a_L);
ScriptError MakeError(lua_State* a_L, int a_index);
/// Remembers `a_function` under its address, so a callback made from it is pushed back as itself.
void RememberFunction(lua_State* a_L, int a_index);
/// Pushes the script function a callback was made from; false when it was not made from one here.
bool PushRememberedFunction(lua_State* a_L, const CallbackKey& a_key);

/// Calls a script function on the domain's main state, whichever coroutine made the callback, and
/// turns a Lua error into a ScriptError. Inert once the domain is closed.
template <class R, class... A>
R CallScript(lua_State* a_L, const ScriptValue& a_function, A&&... a_args) {
    using Result = std::remove_cvref_t<R>;
    struct Frame {
        const ScriptValue* function;
        std::tuple<A&&...> args;
        std::conditional_t<std::is_void_v<R>, bool, std::optional<Result>> result{};
        std::string wrongResult{};
    } frame{&a_function, std::forward_as_tuple(std::forward<A>(a_args)...)};

    const lua_CFunction body = [](lua_State* a_L) -> int {
        static const Member member{"callback", {}};
        return Guarded(a_L, &member, [&] {
            Frame& frame = *static_cast<Frame*>(lua_touserdata(a_L, 1));
            frame.function->Push(a_L);
            std::apply([&](auto&&... a_items) { (PushResult(a_L, std::forward<decltype(a_items)>(a_items)), ...); },
                       frame.args);
            lua_call(a_L, sizeof...(A), std::is_void_v<R> ? 0 : 1);
            if constexpr (!std::is_void_v<R>) {
                // A result of the wrong type is the host's complaint, not the script's error: it goes
                // back without a Lua value, so the member that made the call names it.
                if (!Arg<Result>::Score(a_L, -1)) {
                    const std::string type = NameOf<Result>(RegistryOf(a_L));
                    if (lua_type(a_L, -1) == LUA_TNUMBER)
                        frame.wrongResult = std::string(luaL_tolstring(a_L, -1, nullptr)) + " does not fit in " + type;
                    else
                        frame.wrongResult = type + " expected, got " + TypeAt(a_L, -1);
                    return 0;
                }
                auto stored = Arg<Result>::Get(a_L, -1, Where{&member, 1, "result"});
                frame.result.emplace(Arg<Result>::Pass(stored));
            }
            return 0;
        });
    };

    const int base = lua_gettop(a_L);
    luaL_checkstack(a_L, 4 + static_cast<int>(sizeof...(A)), "callback");
    lua_pushcfunction(a_L, MessageHandler);
    lua_pushcfunction(a_L, body);
    lua_pushlightuserdata(a_L, &frame);
    if (lua_pcall(a_L, 1, 0, base + 1) != LUA_OK) {
        ScriptError error = MakeError(a_L, -1);
        lua_settop(a_L, base);
        throw error;
    }
    lua_settop(a_L, base);
    if constexpr (!std::is_void_v<R>) {
        if (!frame.wrongResult.empty())
            throw ScriptError("callback result: " + frame.wrongResult);
        return std::move(*frame.result);
    }
}

/// A script function becomes a Callback; the same function gives equal callbacks.
template <class R, class... A>
struct Stack<Callback<R(A...)>> {
    using Function = Callback<R(A...)>;

    static int Score(lua_State* a_L, int a_index) {
        const int type = lua_type(a_L, a_index);
        return type == LUA_TFUNCTION ? 3 : type <= LUA_TNIL ? 1 : 0;
    }
    static Function Get(lua_State* a_L, int a_index, const Where& a_where) {
        const int type = lua_type(a_L, a_index);
        if (type <= LUA_TNIL)
            return nullptr;
        if (type != LUA_TFUNCTION)
            RaiseType(a_L, a_index, a_where, "function");
        RememberFunction(a_L, a_index);
        CallbackKey key;
        key.words = {reinterpret_cast<std::uintptr_t>(lua_topointer(a_L, a_index)),
                     reinterpret_cast<std::uintptr_t>(RegistryOf(a_L).core.get()), kScriptFunctionTag};
        return Function::WithKey(key, [function = ScriptValue(a_L, a_index)](A... a_args) -> R {
            lua_State* L = function.MainState();
            if (!L) {
                if constexpr (std::is_void_v<R>)
                    return;
                else
                    return R{};
            }
            if constexpr (std::is_void_v<R> && sizeof...(A) == 0) {
                if (const auto run = RegistryOf(L).core->runWithoutArguments) {
                    run(L, function);
                    return;
                }
            }
            return CallScript<R, A...>(L, function, std::forward<A>(a_args)...);
        });
    }
    static void Push(lua_State* a_L, const Function& a_callback) {
        if (!a_callback) {
            lua_pushnil(a_L);
            return;
        }
        if (PushRememberedFunction(a_L, a_callback.Key()))
            return;
        // A host callback: a closure over a copy of it.
        auto* held = static_cast<Function*>(lua_newuserdatauv(a_L, sizeof(Function), 0));
        new (held) Function(a_callback);
        lua_createtable(a_L, 0, 1);
        lua_pushcfunction(a_L, [](lua_State* a_L) -> int {
            static_cast<Function*>(lua_touserdata(a_L, 1))->~Function();
            return 0;
        });
        lua_setfield(a_L, -2, "__gc");
        lua_setmetatable(a_L, -2);
        lua_pushcclosure(a_L, &CallHeld, 1);
    }

private:
    static int CallHeld(lua_State* a_L);
};

}  // namespace script
}  // namespace korvane
