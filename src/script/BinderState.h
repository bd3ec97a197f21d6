#pragma once

#include <lua.hpp>

#include <any>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/Object.h"

namespace korvane {
class ScriptValue;
}

namespace korvane {

/// What a bound member is, as listed for the script API reference.
enum class EMemberKind { Constructor, Method, Static, Property, Field, StaticField, StaticProperty, Operator };

class ScriptRegistry;

/// One bound member (one line per overload) as the API reference lists it.
struct MemberInfo {
    std::string name;
    EMemberKind kind;
    /// Builds the signature text: "(float, int, function(int)) -> int" for a function, the type for a
    /// property or field ("int", "int, read-only"). Built on demand because a parameter's class may
    /// be bound after the member that takes it.
    std::function<std::string(const ScriptRegistry&)> describe;
    /// What the reference says of it beyond its name and types: units, what 0 or -1 means, what a
    /// callback receives. Set by `ClassBinder::Note` right after the binding.
    std::string note;

    std::string Signature(const ScriptRegistry& a_registry) const { return describe ? describe(a_registry) : ""; }
};

namespace script {

/// The part of a domain that callbacks and error objects share: it outlives the domain, and `L` reads
/// null once the domain is closed, which is what makes a late callback inert.
struct Core {
    lua_State* L = nullptr;
    /// The traceback the message handler took for the error now unwinding, and that error's value
    /// when a C++ frame raised it again, so the outer handler keeps the innermost traceback.
    std::string traceback;
    /// The error's text, taken by the handler where a `__tostring` of the error object may safely run.
    std::string message;
    int reraised = LUA_NOREF;
    /// How a script function taken as a callback without arguments or result is run; plain calls
    /// while null. Set by the registrations so that such a callback may wait like a routine.
    void (*runWithoutArguments)(lua_State*, const ScriptValue&) = nullptr;
    /// Script values the host holds now (each one a registry reference).
    std::size_t heldValues = 0;
};

enum class EHold : std::uint8_t { Value, Shared, Handle };

struct ClassInfo;

/// The head of every userdata the binder makes. `object` points at the most-derived bound class of
/// the C++ object. A value type lives right after this head; a shared or handle proxy continues as
/// `SharedProxy` or `HandleProxy`.
struct Proxy {
    static constexpr std::uint32_t kMagic = 0x4b766e21u;

    std::uint32_t magic = kMagic;
    EHold hold = EHold::Value;
    /// Lies in what the host reads and the script must not change: no method that changes the
    /// object, and no setter, takes it; what is read from it is read-only too.
    bool readOnly = false;
    const ClassInfo* cls = nullptr;
    void* object = nullptr;
};
/// What keeps `object` alive; an aliasing pointer when `object` lives inside another object.
struct SharedProxy : Proxy {
    std::shared_ptr<void> keep;
};
/// The engine object whose life bounds `object`: the object itself, or the owner of a list in it.
struct HandleProxy : Proxy {
    ObjectId owner;
};
inline constexpr std::size_t kValueOffset = sizeof(Proxy);

/// The proxy at `a_index`, or null when the value there is anything else, another library's
/// userdata included.
inline Proxy* AsProxy(lua_State* a_L, int a_index) {
    // Only a full or light userdata has an address, and a light one has no length.
    auto* proxy = static_cast<Proxy*>(lua_touserdata(a_L, a_index));
    if (!proxy || lua_rawlen(a_L, a_index) < sizeof(Proxy))
        return nullptr;
    return proxy->magic == Proxy::kMagic ? proxy : nullptr;
}

inline bool IsAlive(const Proxy& a_proxy);

struct Member;

/// One C++ callable behind a bound name.
struct Overload {
    /// Reads the arguments from Lua, calls, pushes the results.
    int (*invoke)(lua_State*, const Overload&, const Member&) = nullptr;
    /// How well the arguments at [first, top] fit: -1 not at all, higher is closer.
    int (*score)(lua_State*, int a_first, int a_top) = nullptr;
    std::string (*describe)(const ScriptRegistry&) = nullptr;
    std::shared_ptr<void> target;
    /// Lua index of the first parameter: 2 for constructors, which get the class table first.
    int first = 1;
    /// 1 when the first parameter is the object itself.
    int self = 0;
    int minArgs = 0;
    int maxArgs = 0;
    /// For a method, the class that bound it, so the check of `self` needs no lookup.
    const ClassInfo* selfClass = nullptr;
};

struct Member {
    /// "Class.Member", as errors name it.
    std::string name;
    std::vector<Overload> overloads;
    /// An operator may hand an unmatched call to the other operand's class.
    bool isOperator = false;
    /// Unary metamethods get their operand twice; only the first one counts.
    bool unary = false;
    /// What errors call the value instead of "argument N" ("value" for a setter).
    const char* role = nullptr;
    /// The class that bound it, and for an operator its metamethod ("__add").
    const ClassInfo* owner = nullptr;
    std::string event;
};

/// A property or field: the instance members table maps its name to a light userdata of this.
struct Property {
    Member get;
    Member set;
};

struct ClassInfo {
    std::string name;
    const std::type_info* type = nullptr;
    bool isValue = false;
    /// Runs the destructor of whatever the userdata holds; null when there is nothing to run.
    void (*destroy)(Proxy*) = nullptr;
    /// For a class held by shared pointer whose objects can be destroyed while held (a scene that its
    /// manager has let go): true once the object at the pointer reads as destroyed.
    bool (*destroyed)(const void*) = nullptr;

    /// This class, then its bound bases nearest first: a type check is one comparison.
    std::vector<const ClassInfo*> chain;
    /// Turns a pointer to this class into one to its bound base, and back (a checked cast, null
    /// when the base object is not of this class; only for polymorphic classes).
    void* (*toBase)(void*) = nullptr;
    void* (*fromBase)(void*) = nullptr;
    std::vector<ClassInfo*> derived;

    /// Registry references: the proxies' metatable, their members (name to closure or property),
    /// the class table scripts see and its metatable, the static properties, and the weak-valued
    /// cache that gives one proxy per object.
    int metatable = LUA_NOREF;
    int members = LUA_NOREF;
    int table = LUA_NOREF;
    int tableMeta = LUA_NOREF;
    int statics = LUA_NOREF;
    int cache = LUA_NOREF;

    std::deque<Member> ownMembers;
    std::deque<Property> ownProperties;
    /// "table:name" of every entry this class binds itself; a base's entry of that name is hidden.
    std::unordered_map<std::string, Member*> ownEntries;
    std::unordered_map<std::string, Property*> ownPropertyByKey;
    /// Whether it (or a base) has instance properties: until it does, its methods are found through
    /// the members table itself, without a call.
    bool hasProperties = false;
    /// A list, whose lookups also take integer keys.
    bool isList = false;
    /// What the script API reference says of it beyond its members: how scripts make one, for a
    /// list or dictionary type that has no global of its own name.
    std::string note;
    std::vector<MemberInfo> listed;

    /// A base sits in this chain as many places from the end as it has classes in its own.
    bool IsA(const ClassInfo* a_other) const {
        return a_other->chain.size() <= chain.size() && chain[chain.size() - a_other->chain.size()] == a_other;
    }
};

inline bool IsAlive(const Proxy& a_proxy) {
    if (a_proxy.hold == EHold::Handle)
        return Object::Resolve(static_cast<const HandleProxy&>(a_proxy).owner) != nullptr;
    return !a_proxy.cls->destroyed || !a_proxy.cls->destroyed(a_proxy.object);
}

/// Numbers every C++ type the binder meets, so a domain finds a class in a vector by index.
inline std::size_t NextTypeId() {
    static std::size_t next = 0;
    return next++;
}
template <class T>
std::size_t TypeId() {
    static const std::size_t id = NextTypeId();
    return id;
}

}  // namespace script

/// The classes and enumerations bound into one domain, for the binder and for introspection.
class ScriptRegistry {
public:
    struct EnumInfo {
        std::string name;
        std::vector<std::pair<std::string, long long>> values;
    };

    /// Every bound class, lists included. A list class is bound when first used, so iterating while
    /// scripts run may see the container grow; copy what you need first.
    const std::deque<script::ClassInfo>& Classes() const { return m_classes; }
    const std::deque<EnumInfo>& Enums() const { return m_enums; }

    template <class T>
    const script::ClassInfo* Find() const {
        const std::size_t id = script::TypeId<T>();
        return id < m_byId.size() ? m_byId[id] : nullptr;
    }
    const script::ClassInfo* Find(const std::type_info& a_type) const {
        const auto found = m_byType.find(a_type);
        return found == m_byType.end() ? nullptr : found->second;
    }
    template <class T>
    const EnumInfo* FindEnum() const {
        const auto found = m_enumById.find(script::TypeId<T>());
        return found == m_enumById.end() ? nullptr : found->second;
    }

    lua_State* L = nullptr;
    std::shared_ptr<script::Core> core;
    /// How a std::any holding a given C++ type is pushed, and how a Lua value becomes a std::any of
    /// a given type; filled for the basic types and for every bound class.
    std::unordered_map<std::type_index, void (*)(lua_State*, const std::any&)> anyPushers;
    std::unordered_map<std::type_index, std::any (*)(lua_State*, int, const void* a_where)> anyReaders;
    /// Members whose binding is replaced by a script-aware version, by "Class.Member": the function
    /// gets the bound member as its first upvalue and decides when to call it.
    std::unordered_map<std::string, lua_CFunction> redirections;

    script::ClassInfo& AddClass(std::size_t a_id, const std::type_info& a_type) {
        script::ClassInfo& info = m_classes.emplace_back();
        info.type = &a_type;
        if (m_byId.size() <= a_id)
            m_byId.resize(a_id + 1, nullptr);
        m_byId[a_id] = &info;
        m_byType[a_type] = &info;
        return info;
    }
    /// State that another part of the script floor keeps once per domain (its script classes, say),
    /// made on first use and dropped with the domain.
    template <class T>
    T& Service() {
        std::shared_ptr<void>& slot = m_services[typeid(T)];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    EnumInfo& AddEnum(std::size_t a_id) {
        EnumInfo& info = m_enums.emplace_back();
        m_enumById[a_id] = &info;
        return info;
    }

private:
    std::deque<script::ClassInfo> m_classes;
    std::deque<EnumInfo> m_enums;
    std::vector<script::ClassInfo*> m_byId;
    std::unordered_map<std::type_index, script::ClassInfo*> m_byType;
    std::unordered_map<std::size_t, EnumInfo*> m_enumById;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_services;
};

namespace script {

inline ScriptRegistry& RegistryOf(lua_State* a_L) {
    return **static_cast<ScriptRegistry**>(lua_getextraspace(a_L));
}

}  // namespace script
}  // namespace korvane
