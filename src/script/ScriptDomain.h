#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "script/ClassBinder.h"
#include "script/Dictionary.h"
#include "script/Guard.h"
#include "script/List.h"
#include "script/ScriptError.h"

namespace korvane {

namespace script {
/// Registers the class under its base, when it has one (`Base` is void otherwise); defined below.
template <class T, class Base>
ClassInfo& DeclareClass(lua_State* a_L, const std::string& a_name, bool a_isValue);
void SetGlobal(lua_State* a_L, const std::string& a_dottedName);
/// Gives a dictionary class `d[key]` and `pairs(d)`; defined below.
template <class K, class V>
void MakeDictionary(lua_State* a_L, ClassInfo& a_class);
}  // namespace script

/// One Lua 5.4 state with the standard libraries, the classes bound into it and one proxy per object
/// they hand out. Everything runs on the thread that made it. Closing it (or destroying it) makes every
/// callback and value that still refers to it inert: a late call does nothing and returns a default.
/// How values and objects cross between C++ and Lua is told in script/Stack.h.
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
    /// Script values that the host holds (callbacks, tables, error objects), each keeping its value alive.
    std::size_t HeldValueCount() const;
    /// Runs a full collection and returns the bytes the state still uses; 0 once closed.
    std::size_t CollectGarbage();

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
        static_assert(alignof(T) <= alignof(void*), "a value lives in a userdata, aligned for a pointer");
        return Bind<T, Base>(a_name, true);
    }
    /// An enumeration, as a global table of integers.
    template <class E>
    EnumBinder<E> Enum(const std::string& a_name) {
        static_assert(std::is_enum_v<E>);
        if (!IsOpen())
            throw std::logic_error("cannot bind " + a_name + ": the script domain is closed");
        auto& info = m_registry->AddEnum(script::TypeId<E>());
        info.name = a_name;
        return EnumBinder<E>(State(), info, NewGlobalTable(a_name));
    }

    /// A list type that scripts also make, as `a_global()`. It is the very class of the lists the host
    /// hands out, so a list made either way goes wherever the other does.
    template <class T>
    ClassBinder<std::vector<T>> List(const std::string& a_global) {
        const script::ClassInfo& known = script::ListClass<T>(CheckedState(a_global));
        auto& info = const_cast<script::ClassInfo&>(known);
        ClassBinder<std::vector<T>> binder(*m_registry, info);
        if (info.note.empty()) {
            binder.template Constructor<>();
            info.note = "Scripts make one with `" + a_global + "()`.";
            lua_rawgeti(State(), LUA_REGISTRYINDEX, info.table);
            script::SetGlobal(State(), a_global);
        }
        return binder;
    }
    /// A dictionary type that scripts make as `a_global()`: `Add` (an error for a key already there),
    /// `ContainsKey`, `Clear`, `Count`, `d[key]` (nil when absent) and `pairs(d)`, in the order the keys
    /// were added.
    template <class K, class V>
    ClassBinder<script::Dictionary<K, V>> Dictionary(const std::string& a_global) {
        static_assert(std::is_integral_v<K>, "keys are read as Lua integers");
        using D = script::Dictionary<K, V>;
        const bool known = m_registry->Find<D>() != nullptr;
        ClassBinder<D> binder = Class<D>(a_global);
        if (known)
            return binder;
        binder.template Constructor<>()
            .Method("Add",
                    [](D& a_dictionary, const K& a_key, const V& a_value) {
                        if (!a_dictionary.Add(a_key, a_value))
                            throw std::invalid_argument("an entry with the same key is there already");
                    })
            .Method("ContainsKey", &D::ContainsKey)
            .Method("Clear", &D::Clear)
            .Property("Count", [](const D& a_dictionary) { return static_cast<int>(a_dictionary.Count()); });
        auto& info = const_cast<script::ClassInfo&>(*m_registry->Find<D>());
        info.note =
            "`d[key]` reads an entry (nil when there is none); `pairs(d)` walks the entries in the order "
            "their keys were added.";
        script::MakeDictionary<K, V>(State(), info);
        return binder;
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
        if (!IsOpen())
            throw std::logic_error("cannot bind " + a_name + ": the script domain is closed");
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
    lua_State* CheckedState(const std::string& a_name) const {
        if (!IsOpen())
            throw std::logic_error("cannot bind " + a_name + ": the script domain is closed");
        return State();
    }

    std::unique_ptr<ScriptRegistry> m_registry;
};

namespace script {

void RegisterAny(ScriptRegistry& a_registry, const std::type_info& a_type, void (*a_push)(lua_State*, const std::any&),
                 std::any (*a_read)(lua_State*, int, const void*));

template <class T, class Base>
ClassInfo& DeclareClass(lua_State* a_L, const std::string& a_name, bool a_isValue) {
    ScriptRegistry& registry = RegistryOf(a_L);
    ClassInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    void* (*fromBase)(void*) = nullptr;
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>, "Base is not a base of T");
        base = const_cast<ClassInfo*>(registry.Find<Base>());
        if (!base)
            throw std::logic_error(a_name + ": its base class is not bound yet");
        toBase = [](void* a_object) -> void* { return static_cast<Base*>(static_cast<T*>(a_object)); };
        if constexpr (std::is_polymorphic_v<Base>)
            fromBase = [](void* a_object) -> void* { return dynamic_cast<T*>(static_cast<Base*>(a_object)); };
    }
    void (*destroy)(Proxy*) = nullptr;
    if constexpr (!std::is_trivially_destructible_v<T>)
        destroy = [](Proxy* a_proxy) { static_cast<T*>(a_proxy->object)->~T(); };
    // Value types that need no destructor and engine objects (held by handle) need no finaliser,
    // which spares the collector's slower path for every proxy made.
    const bool collect = a_isValue ? destroy != nullptr : !kIsEngineObject<T>;
    ClassInfo& info = CreateClass(a_L, TypeId<T>(), typeid(T), a_name, base, toBase, a_isValue, destroy, collect, true);
    info.fromBase = fromBase;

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

template <class K, class V>
struct DictionaryAccess {
    using D = Dictionary<K, V>;

    static int Get(lua_State* a_L) {
        static const Member member{"Dictionary.[]", {}};
        return Guarded(a_L, &member, [&] {
            const D& dictionary = *ToObject<D>(a_L, 1, Where{&member, 2});
            const K key = Stack<K>::Get(a_L, 2, Where{&member, 2, "key"});
            if (const V* value = dictionary.Find(key))
                PushResult<const V&>(a_L, *value, 0);
            else
                lua_pushnil(a_L);
            return 1;
        });
    }
    static int Set(lua_State* a_L) {
        static const Member member{"Dictionary.[]", {}};
        Raise(a_L, &member, "entries are added with Add");
    }
    /// The iterator `pairs` hands out: the entry after the given key.
    static int Next(lua_State* a_L) {
        static const Member member{"Dictionary.pairs", {}};
        return Guarded(a_L, &member, [&] {
            const D& dictionary = *ToObject<D>(a_L, 1, Where{&member, 1});
            std::optional<K> key;
            if (!lua_isnoneornil(a_L, 2))
                key = Stack<K>::Get(a_L, 2, Where{&member, 2, "key"});
            const auto* entry = dictionary.Next(key ? &*key : nullptr);
            if (!entry) {
                lua_pushnil(a_L);
                return 1;
            }
            PushResult<const K&>(a_L, entry->first, 0);
            PushResult<const V&>(a_L, entry->second, 0);
            return 2;
        });
    }
    static int Pairs(lua_State* a_L) {
        const lua_CFunction next = &Next;
        lua_pushcfunction(a_L, next);
        lua_pushvalue(a_L, 1);
        lua_pushnil(a_L);
        return 3;
    }
};

template <class K, class V>
void MakeDictionary(lua_State* a_L, ClassInfo& a_class) {
    static const ListOps ops{&DictionaryAccess<K, V>::Get, &DictionaryAccess<K, V>::Set};
    MakeList(a_L, a_class, ops);
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, a_class.metatable);
    const lua_CFunction pairs = &DictionaryAccess<K, V>::Pairs;
    lua_pushcfunction(a_L, pairs);
    lua_setfield(a_L, -2, "__pairs");
    lua_pop(a_L, 1);
}

}  // namespace script
}  // namespace korvane
