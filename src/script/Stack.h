#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "script/BinderState.h"
#include "script/ScriptValue.h"

// How C++ values cross into Lua and back. Every C++ type a bound member takes or returns goes
// through `Arg<P>` (parameters) and `PushResult` (results):
//
//   Lua integer   int; long long or unsigned where only that fits; range-checked
//   Lua float     float (a double keeps its 64 bits); an integer is accepted as a conversion
//   string        std::string, std::string_view, const char*, and byte arrays (std::vector<uint8_t>)
//   nil           null pointers, empty handles and callbacks, std::nullopt
//   function      korvane::Callback<R(A...)>; the same function gives equal callbacks
//   anything      std::any and ScriptValue: the Lua value itself, identity kept
//   sequence      std::vector<T> as an argument; a vector result is a host list (index from 1, #, Add, Clear)
//   tuple, pair   as results: one Lua result per element, which is how out parameters come back
//
// Bound classes cross by their kind:
//   - value types (bound with `ScriptDomain::Value`) are copied in and out;
//   - engine objects (derived from korvane::Object) are held by handle: using one after it was
//     destroyed is a Lua error;
//   - other classes are held by std::shared_ptr. A function may return `std::shared_ptr<T>`, or `T&`/`T*`
//     of a class derived from std::enable_shared_from_this. A reference returned by a method or a
//     property of an object, or a field read from it, is taken to live inside that object: the script
//     then holds an aliasing pointer that keeps the owner alive and writes through. A static returning
//     any other reference is a Lua error, never a dangling proxy; a reference passed to a script
//     callback is copied.

namespace korvane {
namespace script {

/// Where a value is read, for errors: the member, and the Lua index of its first parameter.
struct Where {
    const Member* member = nullptr;
    int first = 1;
    /// What to call the value instead of "argument N": "value" for a setter, "result" for a callback's.
    const char* role = nullptr;
};

/// What errors call the type of the value at `a_index`: a proxy by its class.
std::string TypeAt(lua_State* a_L, int a_index);
/// "argument 2", "self", or the role.
std::string RoleOf(int a_index, const Where& a_where);
[[noreturn]] void RaiseType(lua_State* a_L, int a_index, const Where& a_where, const std::string& a_expected);
[[noreturn]] void RaiseRange(lua_State* a_L, int a_index, const Where& a_where, const char* a_type);
[[noreturn]] void RaiseDestroyed(lua_State* a_L, const Where& a_where, const ClassInfo& a_class);
[[noreturn]] void RaiseReadOnly(lua_State* a_L, const Where& a_where, const ClassInfo& a_class);
/// Throws, for the binder's guard to turn into a Lua error that names the member.
[[noreturn]] void RaiseUnbound(lua_State* a_L, const char* a_what);
/// A Lua error naming the member; the file and line are the calling script's.
[[noreturn]] void Raise(lua_State* a_L, const Member* a_member, const std::string& a_message);

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};

template <class T>
inline constexpr bool kIsEngineObject = std::is_base_of_v<Object, T>;

template <class T>
concept SharedFromThis = requires(T* a_object) {
    {a_object->shared_from_this()};
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// --- Names, for signatures ------------------------------------------------------------------

template <class T>
struct TypeName;

template <class T>
std::string NameOf(const ScriptRegistry& a_registry) {
    return TypeName<std::remove_cvref_t<T>>::Get(a_registry);
}

template <class T>
std::string ClassName(const ScriptRegistry& a_registry) {
    const ClassInfo* info = a_registry.Find<T>();
    return info ? info->name : "?";
}

template <class T>
struct TypeName {
    static std::string Get(const ScriptRegistry& a_registry) {
        if constexpr (std::is_enum_v<T>) {
            const auto* info = a_registry.FindEnum<T>();
            return info ? info->name : "int";
        } else {
            return ClassName<T>(a_registry);
        }
    }
};

template <class... A>
std::string NameList(const ScriptRegistry& a_registry) {
    std::string text;
    (
        [&] {
            if (!text.empty())
                text += ", ";
            text += NameOf<A>(a_registry);
        }(),
        ...);
    return text;
}

// --- Primitive conversions ------------------------------------------------------------------
// `Score` says how well the Lua value fits: 0 not at all, 1 by conversion, 2 as a wider type,
// 3 exactly. Overloads are chosen by these.

template <class T, class Enable = void>
struct Stack;

template <>
struct Stack<bool> {
    static int Score(lua_State* a_L, int a_index) { return lua_type(a_L, a_index) == LUA_TBOOLEAN ? 3 : 0; }
    static bool Get(lua_State* a_L, int a_index, const Where& a_where) {
        if (lua_type(a_L, a_index) != LUA_TBOOLEAN)
            RaiseType(a_L, a_index, a_where, "bool");
        return lua_toboolean(a_L, a_index) != 0;
    }
    static void Push(lua_State* a_L, bool a_value) { lua_pushboolean(a_L, a_value); }
};

template <class T>
inline constexpr bool kIsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class T>
constexpr const char* IntegerName() {
    if constexpr (std::is_signed_v<T>)
        return sizeof(T) <= sizeof(int) ? "int" : "long";
    else
        return sizeof(T) <= sizeof(unsigned) ? "uint" : "ulong";
}

template <class T>
bool FitsInteger(lua_Integer a_value) {
    if constexpr (std::is_signed_v<T>) {
        return a_value >= static_cast<lua_Integer>(std::numeric_limits<T>::min()) &&
               a_value <= static_cast<lua_Integer>(std::numeric_limits<T>::max());
    } else {
        // A negative Lua integer never fits; a 64-bit unsigned takes every non-negative one.
        return a_value >= 0 && static_cast<unsigned long long>(a_value) <= std::numeric_limits<T>::max();
    }
}

template <class T>
struct Stack<T, std::enable_if_t<kIsInteger<T>>> {
    static int Score(lua_State* a_L, int a_index) {
        if (lua_type(a_L, a_index) != LUA_TNUMBER)
            return 0;
        int isInteger = 0;
        const lua_Integer value = lua_tointegerx(a_L, a_index, &isInteger);
        if (!isInteger || !FitsInteger<T>(value))
            return 0;
        if (!lua_isinteger(a_L, a_index))
            return 1;
        return std::is_same_v<T, int> ? 3 : 2;
    }
    static T Get(lua_State* a_L, int a_index, const Where& a_where) {
        int isInteger = 0;
        const lua_Integer value = lua_type(a_L, a_index) == LUA_TNUMBER ? lua_tointegerx(a_L, a_index, &isInteger) : 0;
        if (!isInteger) {
            if (lua_type(a_L, a_index) == LUA_TNUMBER)
                RaiseRange(a_L, a_index, a_where, IntegerName<T>());
            RaiseType(a_L, a_index, a_where, IntegerName<T>());
        }
        if (!FitsInteger<T>(value))
            RaiseRange(a_L, a_index, a_where, IntegerName<T>());
        return static_cast<T>(value);
    }
    static void Push(lua_State* a_L, T a_value) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(lua_Integer)) {
            // Above the signed range Lua has no integer for it; a float keeps its size at least.
            if (a_value > static_cast<T>(std::numeric_limits<lua_Integer>::max())) {
                lua_pushnumber(a_L, static_cast<lua_Number>(a_value));
                return;
            }
        }
        lua_pushinteger(a_L, static_cast<lua_Integer>(a_value));
    }
};

template <class T>
struct Stack<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static int Score(lua_State* a_L, int a_index) {
        if (lua_type(a_L, a_index) != LUA_TNUMBER)
            return 0;
        return lua_isinteger(a_L, a_index) ? 1 : 3;
    }
    static T Get(lua_State* a_L, int a_index, const Where& a_where) {
        if (lua_type(a_L, a_index) != LUA_TNUMBER)
            RaiseType(a_L, a_index, a_where, std::is_same_v<T, float> ? "float" : "double");
        const lua_Number value = lua_tonumber(a_L, a_index);
        if constexpr (std::is_same_v<T, float>) {
            if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
                RaiseRange(a_L, a_index, a_where, "float");
        }
        return static_cast<T>(value);
    }
    static void Push(lua_State* a_L, T a_value) { lua_pushnumber(a_L, static_cast<lua_Number>(a_value)); }
};

template <class T>
struct Stack<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static int Score(lua_State* a_L, int a_index) { return Stack<U>::Score(a_L, a_index) ? 3 : 0; }
    static T Get(lua_State* a_L, int a_index, const Where& a_where) {
        return static_cast<T>(Stack<U>::Get(a_L, a_index, a_where));
    }
    static void Push(lua_State* a_L, T a_value) { Stack<U>::Push(a_L, static_cast<U>(a_value)); }
};

template <>
struct Stack<std::string> {
    static int Score(lua_State* a_L, int a_index) { return lua_type(a_L, a_index) == LUA_TSTRING ? 3 : 0; }
    static std::string Get(lua_State* a_L, int a_index, const Where& a_where) {
        if (lua_type(a_L, a_index) != LUA_TSTRING)
            RaiseType(a_L, a_index, a_where, "string");
        std::size_t length = 0;
        const char* text = lua_tolstring(a_L, a_index, &length);
        return std::string(text, length);
    }
    static void Push(lua_State* a_L, const std::string& a_value) {
        lua_pushlstring(a_L, a_value.data(), a_value.size());
    }
};

/// Valid while the Lua string stays on the stack, which is for the whole call.
template <>
struct Stack<std::string_view> {
    static int Score(lua_State* a_L, int a_index) { return Stack<std::string>::Score(a_L, a_index); }
    static std::string_view Get(lua_State* a_L, int a_index, const Where& a_where) {
        if (lua_type(a_L, a_index) != LUA_TSTRING)
            RaiseType(a_L, a_index, a_where, "string");
        std::size_t length = 0;
        const char* text = lua_tolstring(a_L, a_index, &length);
        return std::string_view(text, length);
    }
    static void Push(lua_State* a_L, std::string_view a_value) { lua_pushlstring(a_L, a_value.data(), a_value.size()); }
};

template <>
struct Stack<const char*> {
    static int Score(lua_State* a_L, int a_index) {
        return lua_isnil(a_L, a_index) ? 1 : Stack<std::string>::Score(a_L, a_index);
    }
    static const char* Get(lua_State* a_L, int a_index, const Where& a_where) {
        if (lua_isnoneornil(a_L, a_index))
            return nullptr;
        return Stack<std::string_view>::Get(a_L, a_index, a_where).data();
    }
    static void Push(lua_State* a_L, const char* a_value) {
        if (a_value)
            lua_pushstring(a_L, a_value);
        else
            lua_pushnil(a_L);
    }
};

/// Byte arrays are Lua strings, "" when empty.
template <>
struct Stack<std::vector<std::uint8_t>> {
    static int Score(lua_State* a_L, int a_index) { return Stack<std::string>::Score(a_L, a_index); }
    static std::vector<std::uint8_t> Get(lua_State* a_L, int a_index, const Where& a_where) {
        const std::string_view bytes = Stack<std::string_view>::Get(a_L, a_index, a_where);
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
    static void Push(lua_State* a_L, const std::vector<std::uint8_t>& a_value) {
        lua_pushlstring(a_L, reinterpret_cast<const char*>(a_value.data()), a_value.size());
    }
};

template <>
struct Stack<ScriptValue> {
    static int Score(lua_State*, int) { return 2; }
    static ScriptValue Get(lua_State* a_L, int a_index, const Where&) { return ScriptValue(a_L, a_index); }
    static void Push(lua_State* a_L, const ScriptValue& a_value) { a_value.Push(a_L); }
};

/// The host's `object`: any Lua value crosses and comes back as itself.
template <>
struct Stack<std::any> {
    static int Score(lua_State*, int) { return 2; }
    static std::any Get(lua_State* a_L, int a_index, const Where&);
    static void Push(lua_State* a_L, const std::any& a_value);
};

template <>
struct TypeName<void> {
    static std::string Get(const ScriptRegistry&) { return "void"; }
};
template <>
struct TypeName<bool> {
    static std::string Get(const ScriptRegistry&) { return "bool"; }
};
template <class T>
requires kIsInteger<T>
struct TypeName<T> {
    static std::string Get(const ScriptRegistry&) { return IntegerName<T>(); }
};
template <>
struct TypeName<float> {
    static std::string Get(const ScriptRegistry&) { return "float"; }
};
template <>
struct TypeName<double> {
    static std::string Get(const ScriptRegistry&) { return "double"; }
};
template <>
struct TypeName<std::string> {
    static std::string Get(const ScriptRegistry&) { return "string"; }
};
template <>
struct TypeName<std::string_view> : TypeName<std::string> {};
template <>
struct TypeName<const char*> : TypeName<std::string> {};
template <>
struct TypeName<std::vector<std::uint8_t>> {
    static std::string Get(const ScriptRegistry&) { return "bytes"; }
};
template <>
struct TypeName<std::any> {
    static std::string Get(const ScriptRegistry&) { return "object"; }
};
template <>
struct TypeName<ScriptValue> : TypeName<std::any> {};
template <class T>
struct TypeName<T*> {
    static std::string Get(const ScriptRegistry& a_registry) { return NameOf<T>(a_registry); }
};
template <class T>
struct TypeName<std::shared_ptr<T>> : TypeName<T*> {};
template <class T>
struct TypeName<Handle<T>> : TypeName<T*> {};
template <class T>
struct TypeName<std::optional<T>> {
    static std::string Get(const ScriptRegistry& a_registry) { return NameOf<T>(a_registry) + "?"; }
};
template <class T, class A>
struct TypeName<std::vector<T, A>> {
    static std::string Get(const ScriptRegistry& a_registry) {
        std::string text = "List<";
        text += NameOf<T>(a_registry);
        text += ">";
        return text;
    }
};
template <class... T>
struct TypeName<std::tuple<T...>> {
    static std::string Get(const ScriptRegistry& a_registry) {
        std::string text = "(";
        text += NameList<T...>(a_registry);
        text += ")";
        return text;
    }
};
template <class A, class B>
struct TypeName<std::pair<A, B>> : TypeName<std::tuple<A, B>> {};
template <class R, class... A>
struct TypeName<Callback<R(A...)>> {
    static std::string Get(const ScriptRegistry& a_registry) {
        std::string text = "function(";
        text += NameList<A...>(a_registry);
        text += ")";
        if constexpr (!std::is_void_v<R>) {
            text += " -> ";
            text += NameOf<R>(a_registry);
        }
        return text;
    }
};

// --- Bound classes --------------------------------------------------------------------------

template <class T>
const ClassInfo& ListClass(lua_State* a_L);

template <class T>
const ClassInfo& RequireClass(lua_State* a_L) {
    if constexpr (IsVector<std::remove_cv_t<T>>::value)
        return ListClass<typename T::value_type>(a_L);
    const ClassInfo* info = RegistryOf(a_L).Find<std::remove_cv_t<T>>();
    if (!info)
        RaiseUnbound(a_L, typeid(T).name());
    return *info;
}

template <class T>
T* Upcast(const Proxy& a_proxy, const ClassInfo& a_class) {
    void* object = a_proxy.object;
    for (const ClassInfo* info = a_proxy.cls; info != &a_class; info = info->chain[1])
        object = info->toBase(object);
    return static_cast<T*>(object);
}

/// The object of class `T` (or derived), `a_want`, at `a_index`; raises unless there is a living one.
template <class T>
T* ToObject(lua_State* a_L, int a_index, const Where& a_where, const ClassInfo& a_want) {
    const ClassInfo& want = a_want;
    const Proxy* proxy = AsProxy(a_L, a_index);
    if (!proxy || !proxy->cls->IsA(&want))
        RaiseType(a_L, a_index, a_where, want.name);
    if (!IsAlive(*proxy))
        RaiseDestroyed(a_L, a_where, *proxy->cls);
    return Upcast<T>(*proxy, want);
}
template <class T>
T* ToObject(lua_State* a_L, int a_index, const Where& a_where) {
    return ToObject<T>(a_L, a_index, a_where, RequireClass<T>(a_L));
}

/// Raises when the object at `a_index`, about to be changed, is read-only to scripts.
inline void CheckWritable(lua_State* a_L, int a_index, const Where& a_where) {
    const Proxy* proxy = AsProxy(a_L, a_index);
    if (proxy && proxy->readOnly)
        RaiseReadOnly(a_L, a_where, *proxy->cls);
}

/// `ToObject` for a C++ parameter that may change the object: `T&` or `T*` without const.
template <class T>
std::remove_cv_t<T>* ToWritable(lua_State* a_L, int a_index, const Where& a_where) {
    using U = std::remove_cv_t<T>;
    U* object = ToObject<U>(a_L, a_index, a_where);
    if constexpr (!std::is_const_v<T>)
        CheckWritable(a_L, a_index, a_where);
    return object;
}

template <class T>
int ScoreObject(lua_State* a_L, int a_index) {
    const ClassInfo* want = RegistryOf(a_L).Find<std::remove_cv_t<T>>();
    const Proxy* proxy = AsProxy(a_L, a_index);
    if (!want || !proxy || !proxy->cls->IsA(want))
        return 0;
    return proxy->cls == want ? 3 : 2;
}

/// Makes a userdata of `a_size` bytes with the class's metatable; the caller fills the body.
void* NewProxy(lua_State* a_L, const ClassInfo& a_class, std::size_t a_size);
/// Looks `a_key` up in the class's cache of living proxies; pushes it and returns true on a hit.
bool FindCached(lua_State* a_L, const ClassInfo& a_class, const void* a_key);
bool FindCached(lua_State* a_L, const ClassInfo& a_class, lua_Integer a_key);
/// Remembers the proxy on top of the stack under `a_key`.
void Cache(lua_State* a_L, const ClassInfo& a_class, const void* a_key);
void Cache(lua_State* a_L, const ClassInfo& a_class, lua_Integer a_key);

/// The class to show `a_object` as: the most-derived bound class of its dynamic type, and a pointer
/// to the object as that class.
template <class T>
std::pair<const ClassInfo*, void*> ResolveDynamic(lua_State* a_L, T* a_object) {
    using U = std::remove_cv_t<T>;
    const ClassInfo* info = &RequireClass<U>(a_L);
    void* object = const_cast<void*>(static_cast<const void*>(a_object));
    if constexpr (std::is_polymorphic_v<U>) {
        const std::type_info& dynamic = typeid(*a_object);
        if (dynamic == typeid(U) || info->derived.empty())
            return {info, object};
        if (const ClassInfo* exact = RegistryOf(a_L).Find(dynamic))
            return {exact, const_cast<void*>(dynamic_cast<const void*>(a_object))};
        // An unbound class: walk down the bound classes it derives from.
        for (bool deeper = true; deeper;) {
            deeper = false;
            for (const ClassInfo* derived : info->derived) {
                if (void* cast = derived->fromBase ? derived->fromBase(object) : nullptr) {
                    info = derived;
                    object = cast;
                    deeper = true;
                    break;
                }
            }
        }
    }
    return {info, object};
}

inline lua_Integer IdKey(ObjectId a_id) {
    return static_cast<lua_Integer>((static_cast<std::uint64_t>(a_id.generation) << 32) | a_id.index);
}

template <class T>
void PushHandle(lua_State* a_L, T* a_object) {
    if (!a_object) {
        lua_pushnil(a_L);
        return;
    }
    const auto [info, object] = ResolveDynamic(a_L, a_object);
    const ObjectId id = static_cast<const Object*>(a_object)->GetId();
    if (FindCached(a_L, *info, IdKey(id)))
        return;
    auto* proxy = new (NewProxy(a_L, *info, sizeof(HandleProxy))) HandleProxy;
    proxy->hold = EHold::Handle;
    proxy->cls = info;
    proxy->object = object;
    proxy->owner = id;
    Cache(a_L, *info, IdKey(id));
}

/// Pushes the proxy cached under `a_key` when there is one of the same access; false otherwise.
template <class K>
bool FindCachedAccess(lua_State* a_L, const ClassInfo& a_class, K a_key, bool a_readOnly) {
    if (!FindCached(a_L, a_class, a_key))
        return false;
    if (AsProxy(a_L, -1)->readOnly == a_readOnly)
        return true;
    lua_pop(a_L, 1);
    return false;
}

/// A `shared_ptr<const T>` is read-only to scripts, as is what is read from it.
template <class T>
void PushShared(lua_State* a_L, const std::shared_ptr<T>& a_object, bool a_readOnly = std::is_const_v<T>) {
    if (!a_object) {
        lua_pushnil(a_L);
        return;
    }
    const auto [info, object] = ResolveDynamic(a_L, a_object.get());
    if (FindCachedAccess(a_L, *info, static_cast<const void*>(object), a_readOnly))
        return;
    auto* proxy = new (NewProxy(a_L, *info, sizeof(SharedProxy))) SharedProxy;
    proxy->hold = EHold::Shared;
    proxy->readOnly = a_readOnly;
    proxy->cls = info;
    proxy->object = object;
    proxy->keep = std::shared_ptr<void>(a_object, object);
    Cache(a_L, *info, object);
}

template <class T>
void PushCopy(lua_State* a_L, T&& a_value) {
    using U = std::remove_cvref_t<T>;
    const ClassInfo& info = RequireClass<U>(a_L);
    if constexpr (std::is_constructible_v<U, T&&>) {
        if (info.isValue) {
            auto* proxy = new (NewProxy(a_L, info, kValueOffset + sizeof(U))) Proxy;
            proxy->cls = &info;
            proxy->object = new (reinterpret_cast<char*>(proxy) + kValueOffset) U(std::forward<T>(a_value));
            return;
        }
        if constexpr (!kIsEngineObject<U>) {
            PushShared(a_L, std::make_shared<U>(std::forward<T>(a_value)));
            return;
        }
    }
    RaiseUnbound(a_L, ("a copy of " + info.name).c_str());
}

/// The owner index of a result of a free function: a reference it returns has nothing to live in.
/// Index 0 instead (a callback's argument) lets a reference be copied.
inline constexpr int kNoOwner = -1;

/// An object that lives inside the object at `a_ownerIndex` (a field, a list, a record): the script
/// holds it through the owner, so it stays valid for as long as the script holds it. Read-only to
/// the script when it is const, or when the owner is.
template <class T>
void PushInside(lua_State* a_L, T* a_object, int a_ownerIndex) {
    using U = std::remove_cv_t<T>;
    const ClassInfo& info = RequireClass<U>(a_L);
    const Proxy* owner = a_ownerIndex > 0 ? AsProxy(a_L, a_ownerIndex) : nullptr;
    if (!owner && a_ownerIndex == kNoOwner && !info.isValue)
        throw std::logic_error("returns a reference to " + info.name +
                               " that nothing keeps alive (return std::shared_ptr, or derive from "
                               "std::enable_shared_from_this)");
    if (info.isValue || !owner || owner->hold == EHold::Value) {
        PushCopy(a_L, *a_object);
        return;
    }
    void* object = const_cast<U*>(a_object);
    // What the host hands out as const it reads itself; so is what lies in anything read-only.
    const bool readOnly = owner->readOnly || std::is_const_v<T>;
    if (owner->hold == EHold::Shared) {
        PushShared(a_L, std::shared_ptr<U>(static_cast<const SharedProxy*>(owner)->keep, static_cast<U*>(object)),
                   readOnly);
        return;
    }
    const ObjectId ownerId = static_cast<const HandleProxy*>(owner)->owner;
    if (FindCachedAccess(a_L, info, static_cast<const void*>(object), readOnly)) {
        if (static_cast<const HandleProxy*>(AsProxy(a_L, -1))->owner == ownerId)
            return;
        lua_pop(a_L, 1);
    }
    auto* proxy = new (NewProxy(a_L, info, sizeof(HandleProxy))) HandleProxy;
    proxy->hold = EHold::Handle;
    proxy->readOnly = readOnly;
    proxy->cls = &info;
    proxy->object = object;
    proxy->owner = ownerId;
    Cache(a_L, info, object);
}

/// `T&` or `T*` returned by C++: an engine object by handle, a shared one by its shared_ptr, a value
/// copied, and anything else as living inside the object at `a_ownerIndex`.
template <class T>
void PushReference(lua_State* a_L, T* a_object, int a_ownerIndex) {
    using U = std::remove_cv_t<T>;
    if (!a_object) {
        lua_pushnil(a_L);
    } else if constexpr (kIsEngineObject<U>) {
        PushHandle(a_L, a_object);
    } else if constexpr (SharedFromThis<U>) {
        if (RequireClass<U>(a_L).isValue)
            PushCopy(a_L, *a_object);
        else {
            auto shared = a_object->shared_from_this();
            using E = std::remove_const_t<typename decltype(shared)::element_type>;
            PushShared(a_L, std::static_pointer_cast<U>(std::const_pointer_cast<E>(shared)));
        }
    } else {
        PushInside(a_L, a_object, a_ownerIndex);
    }
}

// --- Lists ------------------------------------------------------------------------------------

template <class T>
struct Arg;

/// Reads a vector from a Lua sequence (a table read from 1 to its length) or from a host list.
template <class V>
V ReadVector(lua_State* a_L, int a_index, const Where& a_where);

template <class T>
int ScoreVector(lua_State* a_L, int a_index) {
    if (lua_type(a_L, a_index) == LUA_TTABLE)
        return 2;
    const Proxy* proxy = AsProxy(a_L, a_index);
    return proxy && proxy->cls == &ListClass<T>(a_L) ? 3 : 0;
}

// --- Parameters --------------------------------------------------------------------------------

template <class T>
inline constexpr bool kHasStack = requires {
    &Stack<T>::Score;
};

/// How a parameter of type `P` is read: `Stored` is held for the call, `Pass` hands it to C++.
template <class P>
struct Arg {
    using D = std::remove_cvref_t<P>;

    // A list taken by non-const reference is written to, so it must be a host list, not a copy.
    static constexpr bool kWrittenList = !kHasStack<D> && IsVector<D>::value && std::is_lvalue_reference_v<P> &&
                                         !std::is_const_v<std::remove_reference_t<P>>;
    static constexpr bool kObject = (!kHasStack<D> && !IsVector<D>::value) || kWrittenList;
    using Stored = std::conditional_t<kObject, D*, D>;

    static int Score(lua_State* a_L, int a_index) {
        if constexpr (kObject)
            return ScoreObject<D>(a_L, a_index);
        else if constexpr (kHasStack<D>)
            return Stack<D>::Score(a_L, a_index);
        else
            return ScoreVector<typename D::value_type>(a_L, a_index);
    }
    static Stored Get(lua_State* a_L, int a_index, const Where& a_where) {
        if constexpr (kObject)
            return ToWritable<std::conditional_t<std::is_lvalue_reference_v<P>, std::remove_reference_t<P>, const D>>(
                a_L, a_index, a_where);
        else if constexpr (kHasStack<D>)
            return Stack<D>::Get(a_L, a_index, a_where);
        else
            return ReadVector<D>(a_L, a_index, a_where);
    }
    static P Pass(Stored& a_stored) {
        if constexpr (kObject)
            return static_cast<P>(*a_stored);
        else
            return static_cast<P>(a_stored);
    }
};

template <class T>
struct Arg<T*> {
    using Stored = T*;
    static int Score(lua_State* a_L, int a_index) {
        return lua_isnil(a_L, a_index) ? 2 : ScoreObject<std::remove_cv_t<T>>(a_L, a_index);
    }
    static T* Get(lua_State* a_L, int a_index, const Where& a_where) {
        if (lua_isnoneornil(a_L, a_index))
            return nullptr;
        return ToWritable<T>(a_L, a_index, a_where);
    }
    static T* Pass(T* a_stored) { return a_stored; }
};
template <class T>
struct Arg<T* const&> : Arg<T*> {};

template <class T>
struct Arg<std::shared_ptr<T>> {
    using U = std::remove_cv_t<T>;
    using Stored = std::shared_ptr<T>;
    static int Score(lua_State* a_L, int a_index) { return Arg<T*>::Score(a_L, a_index); }
    static Stored Get(lua_State* a_L, int a_index, const Where& a_where) {
        T* object = Arg<T*>::Get(a_L, a_index, a_where);
        if (!object)
            return nullptr;
        const Proxy* proxy = AsProxy(a_L, a_index);
        if (proxy->hold == EHold::Shared)
            return std::shared_ptr<T>(static_cast<const SharedProxy*>(proxy)->keep, object);
        if constexpr (std::is_copy_constructible_v<U> && !kIsEngineObject<U>)
            return std::make_shared<U>(*object);
        RaiseType(a_L, a_index, a_where, "shared " + RequireClass<U>(a_L).name);
    }
    static Stored Pass(Stored& a_stored) { return a_stored; }
};
template <class T>
struct Arg<const std::shared_ptr<T>&> : Arg<std::shared_ptr<T>> {};

template <class T>
struct Arg<Handle<T>> {
    using Stored = Handle<T>;
    static int Score(lua_State* a_L, int a_index) { return Arg<T*>::Score(a_L, a_index); }
    static Stored Get(lua_State* a_L, int a_index, const Where& a_where) {
        return Handle<T>(Arg<T*>::Get(a_L, a_index, a_where));
    }
    static Stored Pass(Stored& a_stored) { return a_stored; }
};
template <class T>
struct Arg<const Handle<T>&> : Arg<Handle<T>> {};

template <class T>
struct Arg<std::optional<T>> {
    using Stored = std::optional<T>;
    static int Score(lua_State* a_L, int a_index) {
        return lua_isnoneornil(a_L, a_index) ? 2 : Arg<const T&>::Score(a_L, a_index);
    }
    static Stored Get(lua_State* a_L, int a_index, const Where& a_where) {
        if (lua_isnoneornil(a_L, a_index))
            return std::nullopt;
        auto stored = Arg<const T&>::Get(a_L, a_index, a_where);
        return Stored(Arg<const T&>::Pass(stored));
    }
    static Stored Pass(Stored& a_stored) { return a_stored; }
};
template <class T>
struct Arg<const std::optional<T>&> : Arg<std::optional<T>> {};

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class V>
V ReadVector(lua_State* a_L, int a_index, const Where& a_where) {
    using T = typename V::value_type;
    if (const Proxy* proxy = AsProxy(a_L, a_index); proxy && proxy->cls == &ListClass<T>(a_L)) {
        if (!IsAlive(*proxy))
            RaiseDestroyed(a_L, a_where, *proxy->cls);
        return *static_cast<const V*>(proxy->object);
    }
    if (lua_type(a_L, a_index) != LUA_TTABLE)
        RaiseType(a_L, a_index, a_where, NameOf<V>(RegistryOf(a_L)) + " or a sequence");
    V result;
    const lua_Unsigned length = lua_rawlen(a_L, a_index);
    result.reserve(length);
    const int table = lua_absindex(a_L, a_index);
    const std::string role = RoleOf(table, a_where) + " item";
    const Where item{a_where.member, 0, role.c_str()};
    for (lua_Unsigned i = 1; i <= length; ++i) {
        lua_rawgeti(a_L, table, static_cast<lua_Integer>(i));
        auto stored = Arg<const T&>::Get(a_L, -1, item);
        result.push_back(Arg<const T&>::Pass(stored));
        lua_pop(a_L, 1);
    }
    return result;
}

// --- Results ------------------------------------------------------------------------------------

template <class R>
struct IsTuple : std::false_type {};
template <class... T>
struct IsTuple<std::tuple<T...>> : std::true_type {};
template <class A, class B>
struct IsTuple<std::pair<A, B>> : std::true_type {};

template <class R>
constexpr int ResultCount() {
    using D = std::remove_cvref_t<R>;
    if constexpr (std::is_void_v<R>)
        return 0;
    else if constexpr (IsTuple<D>::value)
        return static_cast<int>(std::tuple_size_v<D>);
    else
        return 1;
}

/// Pushes a C++ result; a reference is taken to live inside the object at `a_ownerIndex` (0: none).
template <class R>
void PushResult(lua_State* a_L, R&& a_value, int a_ownerIndex = 0) {
    using D = std::remove_cvref_t<R>;
    if constexpr (IsTuple<D>::value) {
        std::apply(
            [&](auto&&... a_items) { (PushResult(a_L, std::forward<decltype(a_items)>(a_items), a_ownerIndex), ...); },
            std::forward<R>(a_value));
    } else if constexpr (kHasStack<D>) {
        Stack<D>::Push(a_L, std::forward<R>(a_value));
    } else if constexpr (std::is_pointer_v<D>) {
        PushReference(a_L, a_value, a_ownerIndex);
    } else if constexpr (IsShared<D>::value) {
        PushShared(a_L, a_value);
    } else if constexpr (IsHandle<D>::value) {
        PushHandle(a_L, a_value.Get());
    } else if constexpr (kIsOptional<D>) {
        if (a_value)
            PushResult(a_L, *std::forward<R>(a_value), a_ownerIndex);
        else
            lua_pushnil(a_L);
    } else if constexpr (IsVector<D>::value) {
        if constexpr (std::is_lvalue_reference_v<R>) {
            PushInside(a_L, &a_value, a_ownerIndex);
        } else {
            PushShared(a_L, std::make_shared<D>(std::move(a_value)));
        }
    } else if constexpr (std::is_lvalue_reference_v<R>) {
        PushReference(a_L, &a_value, a_ownerIndex);
    } else {
        PushCopy(a_L, std::move(a_value));
    }
}

}  // namespace script
}  // namespace korvane
