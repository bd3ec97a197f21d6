#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "script/ClassBinder.h"
#include "script/List.h"
#include "script/ScriptError.h"

namespace korvane {

namespace script {
/// Registers the class; `a_base` may be null. Defined with the binder's other non-template parts.
template <class T, class Base>
ClassInfo& DeclareClass(lua_State* a_L, const std::string& a_name, bool a_isValue);
}  // namespace script

/// One Lua 5.4 state with the standard libraries, the classes bound into it and one proxy per object
/// they hand out. Everything runs on the thread that made it. Closing it (or destroying it) makes every
/// callback and value that still refers to it inert: a late call does nothing and returns a default.
class ScriptDomain {
public:
    ScriptDomain();
    ~ScriptDomain();
    ScriptDomain(const ScriptDomain&) = delete;
    ScriptDomain& operator=(const ScriptDomain&) = delete;

    void Close();
    bool IsOpen() const { return m_registry->L != nullptr; }
    lua_State* State() const { return m_registry->L; }
    const ScriptRegistry& Registry() const { return *m_registry; }

    /// A class held by reference: an engine object by handle, anything else by std::shared_ptr.
    /// `Base`, when given, must be bound already; the name may be dotted ("Pb.LoginReq"). Binding a
    /// class again adds to it.
    template <class T, class Base = void>
    ClassBinder<T> Class(const std::string& a_name) {
        return Bind<T, Base>(a_name, false);
    }
    /// A value type, copied whenever it crosses.
    template <class T, class Base = void>
    ClassBinder<T> Value(const std::string& a_name) {
        static_assert(std::is_copy_constructible_v<T>, "a value type is copied");
        return Bind<T, Base>(a_name, true);
    }
    /// An enumeration, as a global table of integers.
    template <class E>
    EnumBinder<E> Enum(const std::string& a_name) {
        static_assert(std::is_enum_v<E>);
        auto& info = m_registry->AddEnum(script::TypeId<E>());
        info.name = a_name;
        return EnumBinder<E>(State(), info, NewGlobalTable(a_name));
    }

    /// Runs a chunk of Lua source. Only text is accepted: Lua's bytecode loader is not safe against
    /// damaged input. `a_chunkName` is what errors and tracebacks call the file.
    void Run(std::string_view a_source, const std::string& a_chunkName);
    /// Loads the script module: a joined module (see ScriptModule.h), each of its files then
    /// available to `require` under its module name and required in order, or else a plain chunk.
    void LoadModule(std::string_view a_module, const std::string& a_chunkName = "module");
    /// Calls the parameterless function `a_method` of the table at the dotted global `a_type`
    /// ("HotUpdateScripts.Program", "RunGame"); false when there is no such function.
    bool CallStatic(const std::string& a_type, const std::string& a_method);
    /// The function at a dotted global name as a callback; null when there is none.
    template <class Signature>
    Callback<Signature> Function(const std::string& a_name) {
        Callback<Signature> result;
        if (!State())
            return result;
        const int base = lua_gettop(State());
        if (PushGlobal(a_name) && lua_isfunction(State(), -1))
            result = script::Stack<Callback<Signature>>::Get(State(), -1, script::Where{});
        lua_settop(State(), base);
        return result;
    }

private:
    template <class T, class Base>
    ClassBinder<T> Bind(const std::string& a_name, bool a_isValue) {
        if (const script::ClassInfo* known = m_registry->Find<T>()) {
            if (known->name != a_name || known->isValue != a_isValue)
                throw std::logic_error("class " + known->name + " is already bound differently");
            return ClassBinder<T>(*m_registry, const_cast<script::ClassInfo&>(*known));
        }
        return ClassBinder<T>(*m_registry, script::DeclareClass<T, Base>(State(), a_name, a_isValue));
    }
    /// Pushes the value at a dotted global name, read without metamethods; false (nothing pushed
    /// beyond what it left) when a part of the path is missing.
    bool PushGlobal(const std::string& a_name);
    int NewGlobalTable(const std::string& a_name);

    std::unique_ptr<ScriptRegistry> m_registry;
};

namespace script {

void SetGlobal(lua_State* a_L, const std::string& a_dottedName);
void RegisterAny(ScriptRegistry& a_registry, const std::type_info& a_type, void (*a_push)(lua_State*, const std::any&),
                 std::any (*a_read)(lua_State*, int, const void*));

template <class T, class Base>
ClassInfo& DeclareClass(lua_State* a_L, const std::string& a_name, bool a_isValue) {
    ScriptRegistry& registry = RegistryOf(a_L);
    ClassInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>, "Base is not a base of T");
        base = const_cast<ClassInfo*>(registry.Find<Base>());
        if (!base)
            throw std::logic_error(a_name + ": its base class is not bound yet");
        toBase = [](void* a_object) -> void* { return static_cast<Base*>(static_cast<T*>(a_object)); };
    }
    void (*destroy)(Proxy*) = nullptr;
    if constexpr (!std::is_trivially_destructible_v<T>)
        destroy = [](Proxy* a_proxy) { static_cast<T*>(a_proxy->object)->~T(); };
    // Value types that need no destructor and engine objects (held by handle) need no finaliser,
    // which spares the collector's slower path for every proxy made.
    const bool collect = a_isValue ? destroy != nullptr : !kIsEngineObject<T>;
    ClassInfo& info = CreateClass(a_L, TypeId<T>(), typeid(T), a_name, base, toBase, a_isValue, destroy, collect, true);

    RegisterAny(
        registry, typeid(T),
        [](lua_State* a_L, const std::any& a_value) { PushResult(a_L, *std::any_cast<T>(&a_value)); },
        [](lua_State* a_L, int a_index, const void* a_where) -> std::any {
            if constexpr (std::is_copy_constructible_v<T>)
                return *ToObject<T>(a_L, a_index, *static_cast<const Where*>(a_where));
            else
                RaiseUnbound(a_L, "a copy");
        });
    RegisterAny(
        registry, typeid(T*),
        [](lua_State* a_L, const std::any& a_value) { PushResult(a_L, std::any_cast<T*>(a_value)); },
        [](lua_State* a_L, int a_index, const void* a_where) -> std::any {
            return Arg<T*>::Get(a_L, a_index, *static_cast<const Where*>(a_where));
        });
    if constexpr (kIsEngineObject<T>) {
        RegisterAny(
            registry, typeid(Handle<T>),
            [](lua_State* a_L, const std::any& a_value) { PushResult(a_L, std::any_cast<Handle<T>>(a_value)); },
            [](lua_State* a_L, int a_index, const void* a_where) -> std::any {
                return Arg<Handle<T>>::Get(a_L, a_index, *static_cast<const Where*>(a_where));
            });
    } else {
        RegisterAny(
            registry, typeid(std::shared_ptr<T>),
            [](lua_State* a_L, const std::any& a_value) {
                PushResult(a_L, std::any_cast<std::shared_ptr<T>>(a_value));
            },
            [](lua_State* a_L, int a_index, const void* a_where) -> std::any {
                return Arg<std::shared_ptr<T>>::Get(a_L, a_index, *static_cast<const Where*>(a_where));
            });
    }
    return info;
}

}  // namespace script
}  // namespace korvane
