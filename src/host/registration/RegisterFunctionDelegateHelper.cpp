#include "host/registration/RegisterFunctionDelegateHelper.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Routine.h"
#include "host/bindings/MessageValues.h"
#include "host/registration/CallbackShapes.h"
#include "script/ScriptComponent.h"

namespace korvane {

void RegisterFunctionDelegateHelper::Register(ScriptDomain& a_domain) {
    using Any = std::any;
    using Pair = std::pair<std::string, ScriptValue>;
    RegisterCallbackShape<bool(const std::string&)>(a_domain);
    RegisterCallbackShape<std::string(Any)>(a_domain);
    // The script's awaitable work is a routine it has started, which the host may wait for.
    RegisterCallbackShape<Routine*()>(a_domain);
    RegisterCallbackShape<bool(Object*)>(a_domain);
    RegisterCallbackShape<bool()>(a_domain);
    // What a Lua function names as a type is its class table, which crosses as any script value.
    RegisterCallbackShape<ScriptValue(Any)>(a_domain);
    RegisterCallbackShape<Any()>(a_domain);
    RegisterCallbackShape<bool(const std::vector<ScriptValue>&)>(a_domain);
    RegisterCallbackShape<std::vector<ScriptValue>(const std::vector<ScriptValue>&)>(a_domain);
    RegisterCallbackShape<float()>(a_domain);
    RegisterCallbackShape<bool(Routine*)>(a_domain);
    RegisterCallbackShape<std::string(Routine*)>(a_domain);
    RegisterCallbackShape<bool(ScriptComponent*)>(a_domain);
    RegisterCallbackShape<std::string(ScriptValue)>(a_domain);
    RegisterCallbackShape<ScriptValue(Pair)>(a_domain);
    RegisterCallbackShape<bool(Pair)>(a_domain);
    RegisterCallbackShape<std::string(Pair)>(a_domain);
    // Comparisons, and the keys that sort by one value: script objects, mail and players (the last
    // two are messages, which cross as handles).
    RegisterCallbackShape<int(ScriptValue, ScriptValue)>(a_domain);
    RegisterCallbackShape<int(ScriptValue)>(a_domain);
    RegisterCallbackShape<int(MessageRef, MessageRef)>(a_domain);
    RegisterCallbackShape<int(MessageRef)>(a_domain);
}

}  // namespace korvane
