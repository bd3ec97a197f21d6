#pragma once

#include <any>

#include "script/ScriptDomain.h"

namespace korvane {

/// Lets callbacks of the shape `Signature` cross where the host holds them type-erased (an event's
/// parameters, a described field set by name): pushed into Lua as functions, and read back from Lua
/// functions as callbacks of that shape. Registering a shape again changes nothing.
template <class Signature>
void RegisterCallbackShape(ScriptDomain& a_domain) {
    using Function = Callback<Signature>;
    ScriptRegistry& registry = const_cast<ScriptRegistry&>(a_domain.Registry());
    registry.anyPushers[typeid(Function)] = [](lua_State* a_L, const std::any& a_value) {
        script::Stack<Function>::Push(a_L, std::any_cast<const Function&>(a_value));
    };
    registry.anyReaders[typeid(Function)] = [](lua_State* a_L, int a_index, const void* a_where) -> std::any {
        return script::Stack<Function>::Get(a_L, a_index, *static_cast<const script::Where*>(a_where));
    };
}

}  // namespace korvane
