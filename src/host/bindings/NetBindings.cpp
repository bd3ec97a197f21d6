/*
 * Binds protobuf messages, their lists and types, byte streams, the serializer, pools and field
 * accessors into a Lua state. A property access on a message proxy enters through `MessageGet` or
 * `MessageSet`, which resolve the key to a field. Values then cross as a `ProtoValue`, built by
 * `ReadValue` from the Lua stack and turned back by `PushValue`; lists and accessors use the same
 * pair. The class records sit in the registry of the Lua state, and every conversion of a message,
 * list or message type looks them up there. `BindMessages` must therefore have run on a state
 * before such a conversion does.
 */
#include <google/protobuf/descriptor.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/MergeSort.h"
#include "core/ObjectPool.h"
#include "host/bindings/Bindings.h"
#include "host/bindings/MessageValues.h"
#include "net/FieldAccessor.h"
#include "net/MemoryStream.h"
#include "net/MessageType.h"
#include "net/NetPacket.h"
#include "net/ProtoBufSerializer.h"
#include "net/ProtoError.h"
#include "net/ProtoFactory.h"
#include "net/ProtoPool.h"
#include "script/RuntimeClass.h"
#include "script/ScriptDomain.h"

// The message set as scripts see it. One generic binding serves every message type: `Pb.LoginReq` is
// the type, `Pb.LoginReq()` a new message, and each field is read and written under its property name
// through `MessageType`, which routes the frame messages through their accessors. A record read from
// a message, and a list, is a handle that keeps what it reaches alive for as long as the script holds
// it.

namespace korvane {

namespace script {

namespace {

// Turns a missing registration into an exception, so the three lookups below can return references
// and their callers need no null check. `Find` yields null for a state on which `BindMessages` has
// not run.
const ClassInfo& Bound(const ClassInfo* a_info) {
    if (!a_info)
        throw std::logic_error("the messages are not bound in this domain");
    return *a_info;
}

}  // namespace

const ClassInfo& MessageInfo(lua_State* a_L) {
    return Bound(RegistryOf(a_L).Find<ScriptMessage>());
}
const ClassInfo& ListInfo(lua_State* a_L) {
    return Bound(RegistryOf(a_L).Find<ProtoList>());
}
const ClassInfo& MessageTypeInfo(lua_State* a_L) {
    return Bound(RegistryOf(a_L).Find<MessageClass>());
}

// Null covers only values of another kind. On a state without bound messages the call throws from
// `MessageInfo` instead, so it can't be used to probe whether binding has happened.
const ScriptMessage* ToMessage(lua_State* a_L, int a_index) {
    return ToRuntime<ScriptMessage>(a_L, a_index, MessageInfo(a_L));
}

// The message's own type plays no part in the score: overloads that differ only in which message
// they want can't be told apart here. Nil is no message and scores 0, which is why bindings that
// accept nil take a `std::optional<MessageRef>`.
int Stack<MessageRef>::Score(lua_State* a_L, int a_index) {
    return ToMessage(a_L, a_index) ? 3 : 0;
}

// `RaiseType` has to leave the function, as the line after it dereferences the pointer. The handle
// is returned by value, so the caller's copy doesn't depend on the proxy.
MessageRef Stack<MessageRef>::Get(lua_State* a_L, int a_index, const Where& a_where) {
    const ScriptMessage* message = ToMessage(a_L, a_index);
    if (!message)
        RaiseType(a_L, a_index, a_where, "message");
    return message->ref;
}

// The handle is tested first because `Type()` is dereferenced to find the `MessageType`. That
// lookup happens once, here, and the result travels in the proxy; code that builds a
// `ScriptMessage` elsewhere must fill in both members too, since the property functions
// dereference `type` unchecked.
void Stack<MessageRef>::Push(lua_State* a_L, const MessageRef& a_message) {
    if (a_message)
        PushRuntime(a_L, MessageInfo(a_L), ScriptMessage{a_message, &MessageType::Of(*a_message.Type())});
    else
        lua_pushnil(a_L);
}

int Stack<MessageClass>::Score(lua_State* a_L, int a_index) {
    return ToRuntime<MessageClass>(a_L, a_index, MessageTypeInfo(a_L)) ? 3 : 0;
}

MessageClass Stack<MessageClass>::Get(lua_State* a_L, int a_index, const Where& a_where) {
    const auto* type = ToRuntime<MessageClass>(a_L, a_index, MessageTypeInfo(a_L));
    if (!type)
        RaiseType(a_L, a_index, a_where, "message type (Pb.Name)");
    return *type;
}

}  // namespace script

namespace {

using Cpp = google::protobuf::FieldDescriptor::CppType;
using script::ListInfo;
using script::MessageInfo;
using script::MessageTypeInfo;

// --- Values -------------------------------------------------------------------------------------

std::string PropertyOf(const google::protobuf::FieldDescriptor& a_field) {
    // Gives `Type.Property`, with the name scripts use for the field and not the one in the
    // schema, so that an error names what the script wrote.
    return a_field.containing_type()->name() + "." + MessageType::PropertyName(*a_field.containing_type(), a_field);
}

/// What a field (or, for a list, each of its elements) takes, for errors.
std::string Takes(const google::protobuf::FieldDescriptor& a_field) {
    // Unsigned, float and enum fields have no case of their own and end in the default. A kind
    // that scripts should be able to set needs a case here as well as support in `ReadValue`.
    switch (a_field.cpp_type()) {
        case Cpp::CPPTYPE_INT32:
        case Cpp::CPPTYPE_INT64:
            return "an integer";
        case Cpp::CPPTYPE_BOOL:
            return "a bool";
        case Cpp::CPPTYPE_DOUBLE:
            return "a number";
        case Cpp::CPPTYPE_STRING:
            return "a text";
        case Cpp::CPPTYPE_MESSAGE:
            return "a record of type " + a_field.message_type()->name();
        default:
            return "nothing a script has";
    }
}

// `a_element` says whether the value was meant as one item of a list. A boolean refused as an item
// of an integer list reads "Type.Property items take an integer, not a boolean"; a table given to
// a single text field reads "Type.Property takes a text, not a table". Host objects are reported
// by their bound class name, other values by their Lua type.
[[noreturn]] void WrongLuaValue(lua_State* a_L, int a_index, const google::protobuf::FieldDescriptor& a_field,
                                bool a_element) {
    std::string expected = a_element || !a_field.is_repeated() ? Takes(a_field) : "a list or a sequence";
    const script::Proxy* proxy = script::AsProxy(a_L, a_index);
    const std::string got = proxy ? proxy->cls->name : std::string("a ") + luaL_typename(a_L, a_index);
    throw ProtoError(PropertyOf(a_field) + (a_element ? " items take " : " takes ") + expected + ", not " + got);
}

/// The script's value at `a_index` as a value for the field `a_field` (for a list, for one element).
/// A Lua float with an integral value is an integer for an integer field, as it is for the host's
/// other integer parameters.
ProtoValue ReadValue(lua_State* a_L, int a_index, const google::protobuf::FieldDescriptor& a_field, bool a_element) {
    // The Lua type alone picks the kind of the result; the field is consulted only to tell
    // integers from floats and for error texts. A string given for a bool field thus leaves here
    // as a string, and the code that stores the `ProtoValue` receives it like that.
    switch (lua_type(a_L, a_index)) {
        // Nil and a missing argument both become the empty value, which is passed on and not
        // refused, so the setter or the list decides what it means.
        case LUA_TNIL:
        case LUA_TNONE:
            return std::monostate{};
        case LUA_TBOOLEAN:
            return lua_toboolean(a_L, a_index) != 0;
        case LUA_TNUMBER: {
            int isInteger = 0;
            const bool integerField =
                a_field.cpp_type() == Cpp::CPPTYPE_INT32 || a_field.cpp_type() == Cpp::CPPTYPE_INT64;
            // For an integer field 3.0 becomes 3, while 2.5 can't be converted and throws. For any
            // other field an integer 3 stays an `int64_t` and 2.5 stays a double. An int32 field
            // also gets the full 64-bit number: no range is checked at this point.
            if (lua_isinteger(a_L, a_index) || integerField) {
                const lua_Integer number = lua_tointegerx(a_L, a_index, &isInteger);
                if (!isInteger)
                    throw ProtoError(PropertyOf(a_field) + " takes an integer, not " +
                                     luaL_tolstring(a_L, a_index, nullptr));
                return static_cast<int64_t>(number);
            }
            return static_cast<double>(lua_tonumber(a_L, a_index));
        }
        case LUA_TSTRING: {
            size_t length = 0;
            // The explicit length keeps zero bytes inside the text, which a Lua string may hold.
            const char* text = lua_tolstring(a_L, a_index, &length);
            return std::string(text, length);
        }
        case LUA_TUSERDATA:
            if (const ScriptMessage* message = script::ToMessage(a_L, a_index))
                return message->ref;
            // A list is accepted only where a whole list is being assigned. As an element it falls
            // through to the error, since a list can't be an item of another list.
            if (const auto* list = script::ToRuntime<ProtoList>(a_L, a_index, ListInfo(a_L)); list && !a_element)
                return *list;
            break;
        default:
            break;
    }
    // Reached by tables, functions and threads, and by host objects that are neither a message nor
    // an allowed list. A table meant as a whole list never gets this far, because `MessageSet`
    // handles it first; a table inside a sequence does, and is refused.
    WrongLuaValue(a_L, a_index, a_field, a_element);
}

// Each alternative of `ProtoValue` is matched by its exact type, and whatever is left is taken to
// be a `ProtoList`. A new alternative needs its own branch, or it would be pushed with the list's
// class. Exactly one value is pushed in each case, an empty message handle becoming nil.
void PushValue(lua_State* a_L, const ProtoValue& a_value) {
    std::visit(
        [a_L](const auto& a_item) {
            using V = std::decay_t<decltype(a_item)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                lua_pushnil(a_L);
            else if constexpr (std::is_same_v<V, bool>)
                lua_pushboolean(a_L, a_item);
            else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>)
                lua_pushinteger(a_L, static_cast<lua_Integer>(a_item));
            else if constexpr (std::is_same_v<V, double>)
                lua_pushnumber(a_L, static_cast<lua_Number>(a_item));
            else if constexpr (std::is_same_v<V, std::string>)
                lua_pushlstring(a_L, a_item.data(), a_item.size());
            else if constexpr (std::is_same_v<V, MessageRef>)
                script::Stack<MessageRef>::Push(a_L, a_item);
            else
                script::PushRuntime(a_L, ListInfo(a_L), a_item);
        },
        a_value);
}

/// The elements of the Lua sequence at `a_index`, each checked for the list `a_field`.
std::vector<ProtoValue> ReadSequence(lua_State* a_L, int a_index, const google::protobuf::FieldDescriptor& a_field) {
    std::vector<ProtoValue> values;
    // The raw length and raw reads ignore metamethods, so a table that computes its items through
    // `__index` counts only with what it really stores.
    const lua_Unsigned length = lua_rawlen(a_L, a_index);
    values.reserve(length);
    for (lua_Unsigned i = 1; i <= length; ++i) {
        // `a_index` must be an absolute index: with the item pushed on top, a negative one would
        // point at a different slot. `MessageSet` passes 3.
        lua_rawgeti(a_L, a_index, static_cast<lua_Integer>(i));
        values.push_back(ReadValue(a_L, -1, a_field, true));
        // Popping after each item keeps the stack use at one slot, however long the sequence is.
        lua_pop(a_L, 1);
    }
    return values;
}

// --- Messages -------------------------------------------------------------------------------------

const ScriptMessage& SelfMessage(lua_State* a_L) {
    return *script::ToMessage(a_L, 1);
}

// An unknown name is an error for reads as well as writes, so a misspelt property fails at once
// where a plain Lua table would give nil.
const ProtoProperty& PropertyAt(lua_State* a_L, const MessageType& a_type, int a_key) {
    // The type is tested before `lua_tolstring`, which would otherwise accept a number and convert
    // it in place on the stack.
    if (lua_type(a_L, a_key) == LUA_TSTRING) {
        size_t length = 0;
        const char* name = lua_tolstring(a_L, a_key, &length);
        const ProtoProperty* property = a_type.FindProperty(std::string_view(name, length));
        if (!property)
            throw ProtoError(a_type.Name() + " has no property " + std::string(name, length));
        return *property;
    }
    throw ProtoError(a_type.Name() + " has no property " + luaL_tolstring(a_L, a_key, nullptr));
}

// The property belongs to the message's own type, so a single field of a type with an accessor goes
// straight to it: the frame messages' fast path.
int MessageGet(lua_State* a_L) {
    const ScriptMessage& message = SelfMessage(a_L);
    const ProtoProperty& property = PropertyAt(a_L, *message.type, 2);
    // Lists bypass the accessor and go through `GetFieldValue`, in step with `MessageSet`; the two
    // must choose the same way for a field, or a script could write by one path and read by the
    // other.
    const FieldAccessor* accessor = property.field->is_repeated() ? nullptr : message.type->Accessor();
    PushValue(a_L, accessor ? accessor->GetValue(message.ref, property.field->number())
                            : GetFieldValue(message.ref, *property.field));
    return 1;
}

// The stack holds the message at 1, the property name at 2 and the new value at 3. A table is
// taken apart here, since `ReadValue` has no case for it; a list proxy or nil for a list field
// goes on to `SetFieldValue`.
int MessageSet(lua_State* a_L) {
    const ScriptMessage& message = SelfMessage(a_L);
    const ProtoProperty& property = PropertyAt(a_L, *message.type, 2);
    if (lua_type(a_L, 3) == LUA_TTABLE) {
        if (!property.field->is_repeated())
            WrongLuaValue(a_L, 3, *property.field, false);
        // The whole sequence is read before the list is touched. Assigning {1, 2, 2.5} to an
        // integer list throws at the third item, with the old contents still in place.
        const std::vector<ProtoValue> values = ReadSequence(a_L, 3, *property.field);
        ProtoList(message.ref, *property.field).Assign(values);
        return 0;
    }
    const ProtoValue value = ReadValue(a_L, 3, *property.field, false);
    if (const FieldAccessor* accessor = property.field->is_repeated() ? nullptr : message.type->Accessor())
        accessor->SetValue(message.ref, value, property.field->number());
    else
        SetFieldValue(message.ref, *property.field, value);
    return 0;
}

// Lua calls `__eq` when either operand has it, so the other may be some different host object.
// Both sides are checked, and anything that is no message compares as unequal and raises no error.
int MessageEqual(lua_State* a_L) {
    const ScriptMessage* left = script::ToMessage(a_L, 1);
    const ScriptMessage* right = script::ToMessage(a_L, 2);
    lua_pushboolean(a_L, left && right && left->ref == right->ref);
    return 1;
}

int MessageText(lua_State* a_L) {
    lua_pushstring(a_L, ("Pb." + SelfMessage(a_L).type->Name()).c_str());
    return 1;
}

// --- Lists ----------------------------------------------------------------------------------------

ProtoList& SelfList(lua_State* a_L) {
    // A script can write `list.Clear(x)` with a dot and pass anything as self, so the first
    // argument is checked on each use.
    auto* list = script::ToRuntime<ProtoList>(a_L, 1, ListInfo(a_L));
    if (!list)
        script::RaiseInScript(a_L, "self: a list expected, got " + std::string(luaL_typename(a_L, 1)));
    return *list;
}

/// The 1-based index at `a_index`, or nothing when the key is no integer.
std::optional<lua_Integer> IndexAt(lua_State* a_L, int a_index) {
    int isInteger = 0;
    // `lua_tointegerx` also converts numeric strings, hence the type test in front: 2 and 2.0 give
    // index 2, while "2" and 2.5 give nothing.
    const lua_Integer index = lua_type(a_L, a_index) == LUA_TNUMBER ? lua_tointegerx(a_L, a_index, &isInteger) : 0;
    return isInteger ? std::optional(index) : std::nullopt;
}

int ListGet(lua_State* a_L) {
    const ProtoList& list = SelfList(a_L);
    const auto index = IndexAt(a_L, 2);
    if (!index)
        throw ProtoError("'" + std::string(luaL_tolstring(a_L, 2, nullptr)) + "' is not a member of the list " +
                         PropertyOf(list.Field()));
    // Reading outside the list gives nil, which is what ends an `ipairs` loop after the last
    // element. The comparison is made on the 64-bit index, before the cast to int, so a huge index
    // can't wrap into the valid range.
    if (*index < 1 || *index > list.Size())
        lua_pushnil(a_L);
    else
        PushValue(a_L, list.Get(static_cast<int>(*index - 1)));
    return 1;
}

/// `list[i] = v` replaces an element; one past the end appends, as with a Lua sequence.
int ListSet(lua_State* a_L) {
    ProtoList& list = SelfList(a_L);
    const auto index = IndexAt(a_L, 2);
    const int size = list.Size();
    // With three elements the indexes 1 to 4 pass: 4 appends, 5 and 0 throw. An empty list takes
    // only index 1. The check comes before the value is read, so a bad index is the error reported
    // when both are wrong.
    if (!index || *index < 1 || *index > size + 1)
        throw ProtoError(PropertyOf(list.Field()) + ": index " + std::string(luaL_tolstring(a_L, 2, nullptr)) +
                         " is outside 1.." + std::to_string(size + 1));
    const ProtoValue value = ReadValue(a_L, 3, list.Field(), true);
    if (*index == size + 1)
        list.Add(value);
    else
        list.Set(static_cast<int>(*index - 1), value);
    return 0;
}

int ListAdd(lua_State* a_L) {
    ProtoList& list = SelfList(a_L);
    // Reading as an element means a list is refused here, even though the field itself is a list.
    list.Add(ReadValue(a_L, 2, list.Field(), true));
    return 0;
}

int ListClear(lua_State* a_L) {
    SelfList(a_L).Clear();
    return 0;
}

/// `list:Sort(compare)`: `compare(a, b)` returns a negative integer when `a` goes before `b`, as
/// the host's comparisons do; equal elements keep their order. A comparison that answers
/// inconsistently only gives some order of the same elements.
int ListSort(lua_State* a_L) {
    ProtoList& list = SelfList(a_L);
    luaL_checktype(a_L, 2, LUA_TFUNCTION);
    // The sort works on handles and values copied out of the list, and the list is written once at
    // the end. If the comparison fails halfway, the list still has its earlier order.
    std::vector<ProtoValue> values;
    values.reserve(static_cast<std::size_t>(list.Size()));
    for (int i = 0; i < list.Size(); ++i)
        values.push_back(list.Get(i));
    MergeSort(values, [&](const ProtoValue& a_left, const ProtoValue& a_right) {
        // Room for the function and its two arguments. The result is popped after each call, so
        // the stack doesn't grow with the number of comparisons.
        luaL_checkstack(a_L, 3, "sort");
        lua_pushvalue(a_L, 2);
        PushValue(a_L, a_left);
        PushValue(a_L, a_right);
        lua_call(a_L, 2, 1);
        int isInteger = 0;
        const lua_Integer order = lua_tointegerx(a_L, -1, &isInteger);
        // A comparison in the style of `table.sort`, returning `a < b`, ends here with "the
        // comparison returned boolean". A result of -1.0 passes, as it converts to -1.
        if (!isInteger)
            throw ProtoError(PropertyOf(list.Field()) + ":Sort: the comparison returned " + luaL_typename(a_L, -1) +
                             ", not an integer");
        lua_pop(a_L, 1);
        // Zero and positive results both mean "not before", so for equal elements the merge sees
        // no reason to swap them.
        return order < 0;
    });
    list.Assign(values);
    return 0;
}

int ListLength(lua_State* a_L) {
    lua_pushinteger(a_L, SelfList(a_L).Size());
    return 1;
}

int ListEqual(lua_State* a_L) {
    const auto* left = script::ToRuntime<ProtoList>(a_L, 1, ListInfo(a_L));
    const auto* right = script::ToRuntime<ProtoList>(a_L, 2, ListInfo(a_L));
    lua_pushboolean(a_L, left && right && *left == *right);
    return 1;
}

// A list of three elements reads "Type.Property (3)".
int ListText(lua_State* a_L) {
    const ProtoList& list = SelfList(a_L);
    lua_pushstring(a_L, (PropertyOf(list.Field()) + " (" + std::to_string(list.Size()) + ")").c_str());
    return 1;
}

// --- Message types --------------------------------------------------------------------------------

const MessageType& SelfType(lua_State* a_L) {
    return *script::ToRuntime<MessageClass>(a_L, 1, MessageTypeInfo(a_L))->type;
}

int TypeCall(lua_State* a_L) {
    // `__call` receives the called object as argument 1, so `Pb.LoginReq()` arrives with one value
    // on the stack and anything above that was passed by the script.
    if (lua_gettop(a_L) > 1)
        throw ProtoError("Pb." + SelfType(a_L).Name() + "() takes no arguments");
    script::Stack<MessageRef>::Push(a_L, SelfType(a_L).New());
    return 1;
}

int TypeText(lua_State* a_L) {
    lua_pushstring(a_L, ("Pb." + SelfType(a_L).Name()).c_str());
    return 1;
}

void BindMessages(ScriptDomain& a_domain) {
    lua_State* L = a_domain.State();
    if (script::RegistryOf(L).Find<ScriptMessage>())
        return;  // bound already: the messages made so far keep their classes
    // The three handlers are read, write and call. A message has no call handler; a message type,
    // further down, has only that one.
    const script::ClassInfo& message =
        script::CreateRuntimeClass<ScriptMessage>(L, "message", {&MessageGet, &MessageSet, nullptr});
    script::AddRuntimeMetamethod(L, message, "__eq", &MessageEqual);
    script::AddRuntimeMetamethod(L, message, "__tostring", &MessageText);

    const script::ClassInfo& list = script::CreateRuntimeClass<ProtoList>(L, "list", {&ListGet, &ListSet, nullptr});
    script::AddRuntimeMethod(L, list, "Add", &ListAdd, "(object)");
    script::AddRuntimeMethod(L, list, "Clear", &ListClear, "()");
    script::AddRuntimeMethod(L, list, "Sort", &ListSort, "(function(object, object) -> int)");
    script::AddRuntimeMetamethod(L, list, "__len", &ListLength);
    script::AddRuntimeMetamethod(L, list, "__eq", &ListEqual);
    script::AddRuntimeMetamethod(L, list, "__tostring", &ListText);

    const script::ClassInfo& type =
        script::CreateRuntimeClass<MessageClass>(L, "message type", {nullptr, nullptr, &TypeCall});
    script::AddRuntimeMetamethod(L, type, "__tostring", &TypeText);

    const std::span<const MessageType* const> all = MessageType::All();
    lua_createtable(L, 0, static_cast<int>(all.size()));
    for (const MessageType* messageType : all) {
        // Each entry is a proxy holding just a pointer to its `MessageType`. `lua_setfield` pops
        // it again, which leaves the table on top for the next round and for `lua_setglobal`.
        script::PushRuntime(L, type, MessageClass{messageType});
        lua_setfield(L, -2, messageType->Name().c_str());
    }
    lua_setglobal(L, "Pb");
}

// --- Streams, the serializer, the pools -----------------------------------------------------------

/// `Type()` for a class the binder cannot copy (a pool holds a lock): a new shared instance.
template <class T>
void BindFactory(ScriptDomain& a_domain, ClassBinder<T>& a_binder) {
    lua_State* L = a_domain.State();
    // The `__call` entry goes into the metatable of the class table, so it answers to `Type()` and
    // not to calls on instances.
    lua_rawgeti(L, LUA_REGISTRYINDEX, a_binder.Info().tableMeta);
    // Lua takes a plain function pointer, so the lambda can't capture anything; the class name for
    // the error is looked up again through `T` when the call is made.
    lua_pushcfunction(L, [](lua_State* a_L) {
        if (lua_gettop(a_L) > 1)
            luaL_error(a_L, "%s() takes no arguments", script::RegistryOf(a_L).Find<T>()->name.c_str());
        script::PushShared(a_L, std::make_shared<T>());
        return 1;
    });
    lua_setfield(L, -2, "__call");
    lua_pop(L, 1);
}

void BindStreams(ScriptDomain& a_domain) {
    a_domain.Class<MemoryStream>("MemoryStream")
        .Constructor<>()
        .Constructor<std::string>()
        .Method("ToArray", &MemoryStream::ToArray)
        .Property("Position", &MemoryStream::Position,
                  [](MemoryStream& a_stream, int a_position) {
                      // A stream holds at most 2^31 - 1 bytes; the next write fills any gap up to the
                      // position, so a position is bounded the same way.
                      if (a_position < 0)
                          throw std::out_of_range("a position cannot be negative, got " + std::to_string(a_position));
                      // The cast is valid only after the sign check: -1 would turn into the
                      // largest `size_t`.
                      a_stream.SetPosition(static_cast<size_t>(a_position));
                  })
        .Property("Length", &MemoryStream::Length);

    using StreamPool = ObjectPool<MemoryStream>;
    using Action = StreamPool::Action;
    // Scripts see the stream instantiation under the bare name `ObjectPool`; there is no pool of
    // other objects behind that name.
    a_domain.Class<StreamPool>("ObjectPool")
        .Constructor<>()
        .Constructor<Action, Action, Action>()
        .Method("Get", &StreamPool::Get)
        .Method("Release", &StreamPool::Release)
        .Method("Clear", &StreamPool::Clear)
        .Property("CountAll", &StreamPool::GetCountAll)
        .Property("CountActive", &StreamPool::GetCountActive)
        .Property("CountInactive", &StreamPool::GetCountInactive);
}

void BindSerializer(ScriptDomain& a_domain) {
    a_domain.Class<ProtoBufSerializer>("ProtoBufSerializer")
        .StaticProperty("instance", &ProtoBufSerializer::GetInstance)
        .Method("Init", &ProtoBufSerializer::Init)
        .Method("Dispose", &ProtoBufSerializer::Dispose)
        .Method("AddCustomSerializer", &ProtoBufSerializer::AddCustomSerializer)
        .Method("ClearCustomSerializer", &ProtoBufSerializer::ClearCustomSerializer)
        .Method("AddProtoPool", &ProtoBufSerializer::AddProtoPool)
        .Method("ClearProtoPool", &ProtoBufSerializer::ClearProtoPool)
        .Static("Serialize", [](MemoryStream& a_dest,
                                const MessageRef& a_instance) { ProtoBufSerializer::Serialize(a_dest, a_instance); })
        .Static("Deserialize",
                [](MemoryStream& a_source, const MessageClass& a_type, int a_length) {
                    // Scripts name the type by its `Pb` entry, which is unwrapped here into the
                    // `MessageType` that the serializer works with.
                    return ProtoBufSerializer::Deserialize(a_source, *a_type.type, a_length);
                })
        .Note(
            "(stream, message type such as `Pb.LoginRsp`, length): reads that many bytes from the stream's position "
            "into a new message.");

    // The optional text lets an absent message reach `DeserializeBroadcastFrameDataRsp` as an
    // empty value, leaving the answer to that function.
    a_domain.Class<NetPacket>("NetPacket")
        .Static("DeserializeBroadcastFrameDataRsp",
                [](std::optional<std::string_view> a_message, int a_nStart, int a_nLength) {
                    return NetPacket::DeserializeBroadcastFrameDataRsp(a_message, a_nStart, a_nLength);
                });
}

// Base classes are bound ahead of the classes that name them as base: `IProtoPool`, then
// `ProtoPoolBase`, then the concrete pools. Keep that order when adding a pool, and give it a
// `BindFactory` call if scripts are to create it.
void BindPools(ScriptDomain& a_domain) {
    a_domain.Class<IProtoPool>("IProtoPool")
        .Method("Get", &IProtoPool::Get)
        .Method("Recycle", &IProtoPool::Recycle)
        .Method("ClearData", &IProtoPool::ClearData)
        .Method("DeepCopy", &IProtoPool::DeepCopy)
        .Method("Dispose", &IProtoPool::Dispose);
    // `StaticField` is handed an address, so the value needs storage that outlives this function;
    // an ordinary local would leave the binding with a dangling pointer.
    static const int poolSizeLimit = ProtoPoolBase::POOL_SIZE_LIMIT;
    a_domain.Class<ProtoPoolBase, IProtoPool>("ProtoPoolBase").StaticField("POOL_SIZE_LIMIT", &poolSizeLimit);
    auto frameData = a_domain.Class<FrameDataPool, ProtoPoolBase>("FrameDataPool");
    BindFactory(a_domain, frameData);
    auto sendFrameDataReq = a_domain.Class<SendFrameDataReqPool, ProtoPoolBase>("SendFrameDataReqPool");
    BindFactory(a_domain, sendFrameDataReq);
    auto broadcast = a_domain.Class<BroadcastFrameDataRspPool, ProtoPoolBase>("BroadcastFrameDataRspPool");
    BindFactory(a_domain, broadcast);

    using Descriptor = google::protobuf::Descriptor;
    a_domain.Class<ProtoFactory>("ProtoFactory")
        .Static(
            "AddProtoPool",
            [](const MessageClass& a_type, std::shared_ptr<IProtoPool> a_pool) {
                // A pool of another type would hand out messages of that type under this one.
                const auto* common = dynamic_cast<const ProtoPoolBase*>(a_pool.get());
                // Types are compared by descriptor address. A `FrameDataPool` offered for
                // `Pb.LoginReq` throws, for example. A pool that doesn't derive from
                // `ProtoPoolBase` has no `Type()` to compare, so the check doesn't apply to it.
                if (common && &common->Type() != &a_type.type->Descriptor())
                    throw ProtoError("a pool of " + common->Type().name() + " cannot serve Pb." + a_type.type->Name());
                ProtoFactory::AddProtoPool(a_type.type->Descriptor(), std::move(a_pool));
            })
        .Static("RemoveProtoPool",
                [](const MessageClass& a_type) { ProtoFactory::RemoveProtoPool(a_type.type->Descriptor()); })
        .Static("Get",
                [](const MessageClass& a_type) -> MessageRef {
                    ProtoBufSerializer::GetInstance();  // the pools come with the serializer
                    return ProtoFactory::Get(static_cast<const Descriptor&>(a_type.type->Descriptor()));
                })
        .Static("Recycle",
                [](std::optional<MessageRef> a_protoData) {
                    // Recycling nil does nothing, so scripts needn't test a message before giving
                    // it back.
                    if (a_protoData)
                        ProtoFactory::Recycle(*a_protoData);
                })
        .Static("DeepCopy",
                [](std::optional<MessageRef> a_protoData) {
                    // Copying nil gives an empty handle, which `Push` turns into nil again.
                    return a_protoData ? ProtoFactory::DeepCopy(*a_protoData) : MessageRef{};
                })
        .Static("Dispose", &ProtoFactory::Dispose)
        .Static("ClearProtoPool", &ProtoFactory::ClearProtoPool);
}

/// The frame messages' accessors by field number: `decorator:SetValue(target, value, fieldNumber)` and
/// `decorator:GetValue(target, fieldNumber)`. A target that is no message of the accessor's type, or
/// a number that is not one of its fields, does nothing and reads nil.
template <class D>
struct DecoratorMethods {
    // Reads what both methods share. The number sits at 4 for `SetValue`, after the value, and at
    // 3 for `GetValue`. A target that is no message becomes an empty handle, where the usual
    // argument reading would raise an error.
    static std::pair<const D*, MessageRef> Arguments(lua_State* a_L, int a_numberIndex, int& a_number) {
        // Static because `Where` is given its address for use in error reports.
        static const script::Member member{"FieldAccessor", {}};
        const D* self = script::ToObject<D>(a_L, 1, script::Where{&member, 2});
        const ScriptMessage* target = script::ToMessage(a_L, 2);
        a_number = script::Stack<int>::Get(a_L, a_numberIndex, script::Where{&member, 2, "fieldNumber"});
        return {self, target ? target->ref : MessageRef{}};
    }

    static int SetValue(lua_State* a_L) {
        int number = 0;
        const auto [self, target] = Arguments(a_L, 4, number);
        // The field is looked up in the target's own type, because the value at 3 can't be read
        // without knowing what it is for. When there is no target or no such field, the value
        // isn't read at all, so even an unsuitable one raises no error.
        const google::protobuf::FieldDescriptor* field = target ? target.Type()->FindFieldByNumber(number) : nullptr;
        if (field)
            self->SetValue(target, ReadValue(a_L, 3, *field, field->is_repeated()), number);
        return 0;
    }

    static int GetValue(lua_State* a_L) {
        int number = 0;
        const auto [self, target] = Arguments(a_L, 3, number);
        PushValue(a_L, self->GetValue(target, number));
        return 1;
    }
};

// The two methods are added as raw Lua functions: how the value converts depends on the field
// found from the other arguments, which a binding by C++ parameter types can't express.
template <class D>
void BindDecorator(ScriptDomain& a_domain, const std::string& a_name) {
    auto binder = a_domain.Class<D>(a_name);
    BindFactory(a_domain, binder);
    script::AddRuntimeMethod(a_domain.State(), binder.Info(), "SetValue", &DecoratorMethods<D>::SetValue);
    script::AddRuntimeMethod(a_domain.State(), binder.Info(), "GetValue", &DecoratorMethods<D>::GetValue);
}

void BindAccessors(ScriptDomain& a_domain) {
    BindDecorator<FrameCmdDataDecorator>(a_domain, "FrameCmdDataDecorator");
    BindDecorator<FrameDataDecorator>(a_domain, "FrameDataDecorator");
    BindDecorator<SendFrameDataReqDecorator>(a_domain, "SendFrameDataReqDecorator");
    BindDecorator<BroadcastFrameDataRspDecorator>(a_domain, "BroadcastFrameDataRspDecorator");
}

}  // namespace

// The messages come first, so that their classes exist before a script can call any of the
// functions bound after them that take or return one.
void BindNet(ScriptDomain& a_domain) {
    BindMessages(a_domain);
    BindStreams(a_domain);
    BindSerializer(a_domain);
    BindPools(a_domain);
    BindAccessors(a_domain);
}

}  // namespace korvane
