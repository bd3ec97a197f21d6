#pragma once

#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "script/List.h"

namespace korvane {
namespace script {

/// What a script reaches on an object of a run-time class beyond its methods. Each hook is a Lua C
/// function that gets the metamethod's arguments; a C++ exception it throws becomes a Lua error
/// carrying the exception's text, and a hook left null makes that use an error naming the class.
struct RuntimeMembers {
    /// `object.key` for a key that names no method: (object, key); pushes the value.
    lua_CFunction get = nullptr;
    /// `object.key = value`: (object, key, value).
    lua_CFunction set = nullptr;
    /// `object(...)`: (object, arguments...).
    lua_CFunction call = nullptr;
};

/// A class whose members are known only at run time: one C++ handle type `T`, copied whenever it
/// crosses, that stands for many types of the scripts' (one per message type, say). Its proxies are
/// value proxies; which properties an object has is for the hooks to decide when they are used.
/// The class is not a global: scripts reach its objects through what hands them out.
template <class T>
ClassInfo& CreateRuntimeClass(lua_State* a_L, const std::string& a_name, const RuntimeMembers& a_members);

/// A method of every object of the class, `object:Name(...)`: (object, arguments...) on the stack,
/// guarded like the hooks. With a signature ("(int) -> string") the script API reference lists it.
void AddRuntimeMethod(lua_State* a_L, const ClassInfo& a_class, const char* a_name, lua_CFunction a_function,
                      const char* a_signature = nullptr);
/// A metamethod of the proxies (`__eq`, `__len`, `__tostring`), guarded like the hooks.
void AddRuntimeMetamethod(lua_State* a_L, const ClassInfo& a_class, const char* a_event, lua_CFunction a_function);

/// The value held by the proxy at `a_index`, or null when that is no proxy of the class.
template <class T>
T* ToRuntime(lua_State* a_L, int a_index, const ClassInfo& a_class) {
    Proxy* proxy = AsProxy(a_L, a_index);
    return proxy && proxy->cls == &a_class ? static_cast<T*>(proxy->object) : nullptr;
}

/// Pushes a new proxy holding `a_value`.
template <class T>
void PushRuntime(lua_State* a_L, const ClassInfo& a_class, T a_value) {
    auto* proxy = new (NewProxy(a_L, a_class, kValueOffset + sizeof(T))) Proxy;
    proxy->cls = &a_class;
    proxy->object = new (reinterpret_cast<char*>(proxy) + kValueOffset) T(std::move(a_value));
}

/// Raises a Lua error with `a_message`, placed at the script line that made the call.
[[noreturn]] void RaiseInScript(lua_State* a_L, const std::string& a_message);

ClassInfo& CreateRuntimeClass(lua_State* a_L, std::size_t a_id, const std::type_info& a_type, const std::string& a_name,
                              void (*a_destroy)(Proxy*), const RuntimeMembers& a_members);

template <class T>
ClassInfo& CreateRuntimeClass(lua_State* a_L, const std::string& a_name, const RuntimeMembers& a_members) {
    static_assert(std::is_copy_constructible_v<T>, "a run-time class holds a handle that is copied");
    if (const ClassInfo* known = RegistryOf(a_L).Find<T>())
        throw std::logic_error("class " + known->name + " is already bound");
    void (*destroy)(Proxy*) = nullptr;
    if constexpr (!std::is_trivially_destructible_v<T>)
        destroy = [](Proxy* a_proxy) { static_cast<T*>(a_proxy->object)->~T(); };
    return CreateRuntimeClass(a_L, TypeId<T>(), typeid(T), a_name, destroy, a_members);
}

}  // namespace script
}  // namespace korvane
