#pragma once

#include <string>

#include "net/MessageType.h"
#include "script/RuntimeClass.h"

// How messages cross between C++ and the scripts, for every binding that takes or returns one: a
// message (or a record inside one) is a handle to it, an empty handle nil; a message type is
// `Pb.Name`. The classes behind them are bound by `BindNet`.

namespace korvane {

/// A message type as scripts hold it: `Pb.LoginReq`.
struct MessageClass {
    const MessageType* type = nullptr;
};

/// What a message's proxy holds: the handle, and its type found once, so that each property used
/// costs a lookup by name and no more.
struct ScriptMessage {
    MessageRef ref;
    const MessageType* type = nullptr;
};

namespace script {

/// The message held by the proxy at `a_index`, or null when that is no message.
const ScriptMessage* ToMessage(lua_State* a_L, int a_index);

const ClassInfo& MessageInfo(lua_State* a_L);
const ClassInfo& ListInfo(lua_State* a_L);
const ClassInfo& MessageTypeInfo(lua_State* a_L);

template <>
struct Stack<MessageRef> {
    static int Score(lua_State* a_L, int a_index);
    static MessageRef Get(lua_State* a_L, int a_index, const Where& a_where);
    static void Push(lua_State* a_L, const MessageRef& a_message);
};

template <>
struct Stack<MessageClass> {
    static int Score(lua_State* a_L, int a_index);
    static MessageClass Get(lua_State* a_L, int a_index, const Where& a_where);
};

template <>
struct TypeName<MessageRef> {
    static std::string Get(const ScriptRegistry&) { return "message"; }
};
template <>
struct TypeName<MessageClass> {
    static std::string Get(const ScriptRegistry&) { return "message type"; }
};

}  // namespace script
}  // namespace korvane
