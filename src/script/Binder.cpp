/*
 * Builds the Lua side of bound C++ classes and serves the scripts' calls to them. `CreateClass`
 * makes a class's tables and metatables and copies in what the base holds so far; entries bound
 * later by `OwnMember` and `OwnProperty` are pushed down to derived classes by `SetEntry`, so a
 * lookup reads one table and never walks up the bases. A method is stored as a closure that enters
 * `CallMember`, which picks an overload and invokes it, while a property is a light userdata that
 * the index functions recognise by its Lua type. A base has to be created before its derived
 * classes, and the `C++` records behind the closures must keep their addresses.
 */
#include <cstdlib>
#include <cstring>
#include <string>

#include "script/ScriptDomain.h"

namespace korvane {
namespace script {
/// What errors call the type of the value at `a_index`: a proxy by its class.
std::string TypeAt(lua_State* a_L, int a_index) {
    if (const Proxy* proxy = AsProxy(a_L, a_index))
        return proxy->cls->name;
    // Lua has one number type with two subtypes, and overloads may differ in just that, so errors
    // tell them apart: 1 reads "integer" and 1.0 reads "float".
    if (lua_type(a_L, a_index) == LUA_TNUMBER)
        return lua_isinteger(a_L, a_index) ? "integer" : "float";
    return luaL_typename(a_L, a_index);
}

namespace {

std::string KeyText(lua_State* a_L, int a_index) {
    if (lua_type(a_L, a_index) == LUA_TSTRING)
        return lua_tostring(a_L, a_index);
    // `lua_tostring` would turn the number on the stack into a string in place; `luaL_tolstring`
    // leaves it alone and pushes a new string. That extra slot is not popped, which does no harm
    // as the callers raise an error next.
    if (lua_type(a_L, a_index) == LUA_TNUMBER)
        return std::string(luaL_tolstring(a_L, a_index, nullptr));
    return std::string("(") + luaL_typename(a_L, a_index) + ")";
}

int RefOf(ClassInfo& a_class, ETable a_table) {
    switch (a_table) {
        case ETable::Members:
            return a_class.members;
        case ETable::Table:
            return a_class.table;
        case ETable::Statics:
            return a_class.statics;
        case ETable::Metatable:
            return a_class.metatable;
        case ETable::TableMeta:
            return a_class.tableMeta;
    }
    return LUA_NOREF;
}

// The table's number keeps equal names in different tables apart, so a class can bind one name
// both in its members and in its class table.
std::string EntryKey(ETable a_table, const std::string& a_name) {
    return std::to_string(static_cast<int>(a_table)) + ":" + a_name;
}

/// Sets the value on top of the stack (popping it) as `a_name` of `a_class`'s table, and of every
/// derived class that does not bind that name itself.
void SetEntry(lua_State* a_L, ClassInfo& a_class, ETable a_table, const std::string& a_name) {
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, RefOf(a_class, a_table));
    lua_pushlstring(a_L, a_name.data(), a_name.size());
    // The stack is value, table, name here, so -3 is the value. A copy is stored because the
    // original is still needed for the derived classes below.
    lua_pushvalue(a_L, -3);
    lua_rawset(a_L, -3);
    lua_pop(a_L, 1);
    const std::string key = EntryKey(a_table, a_name);
    for (ClassInfo* derived : a_class.derived) {
        // A derived class with its own entry stops the descent for its whole subtree. With A, then
        // B, then C in line and the name bound by B, a later binding in A changes neither B nor C,
        // and C keeps what it took from B.
        if (derived->ownEntries.count(key))
            continue;
        lua_pushvalue(a_L, -1);
        SetEntry(a_L, *derived, a_table, a_name);
    }
    lua_pop(a_L, 1);
}

int NewRef(lua_State* a_L) {
    lua_newtable(a_L);
    return luaL_ref(a_L, LUA_REGISTRYINDEX);
}

/// Copies every entry of the base's table that a derived class inherits.
void Inherit(lua_State* a_L, const ClassInfo& a_base, ClassInfo& a_class, ETable a_table) {
    // Metatable fields that `CreateClass` sets per class. A copied `__index` would look names up
    // for the base, and a copied `__gc` would give a finaliser to a class created without one.
    static const char* const kOwn[] = {"__index", "__newindex", "__gc", "__name", "__metatable"};
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, RefOf(const_cast<ClassInfo&>(a_base), a_table));
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, RefOf(a_class, a_table));
    lua_pushnil(a_L);
    while (lua_next(a_L, -3)) {
        bool skip = false;
        // The type is checked before `lua_tostring`, which would convert a number key in place and
        // break the `lua_next` traversal.
        if (a_table == ETable::Metatable && lua_type(a_L, -2) == LUA_TSTRING)
            for (const char* own : kOwn)
                skip = skip || std::strcmp(own, lua_tostring(a_L, -2)) == 0;
        if (skip) {
            lua_pop(a_L, 1);
            continue;
        }
        // The stack goes from base, derived, key, value to base, derived, key, key, value.
        // `lua_rawset` uses up the upper pair and leaves one key, which `lua_next` needs to go on.
        lua_pushvalue(a_L, -2);
        lua_insert(a_L, -2);
        lua_rawset(a_L, -4);
    }
    lua_pop(a_L, 2);
}

int GetProperty(lua_State* a_L, const Property& a_property) {
    if (a_property.get.overloads.empty())
        Raise(a_L, &a_property.get, "is write-only");
    // Accessors are not scored: the first overload is the only one looked at, and its `invoke`
    // reads the arguments and pushes the result.
    return Guarded(a_L, &a_property.get, [&] {
        const Overload& overload = a_property.get.overloads.front();
        return overload.invoke(a_L, overload, a_property.get);
    });
}

/// With the value at `a_valueIndex` as the setter's last argument.
int SetProperty(lua_State* a_L, const Property& a_property) {
    if (a_property.set.overloads.empty())
        Raise(a_L, &a_property.get, "is read-only");
    return Guarded(a_L, &a_property.set, [&] {
        const Overload& overload = a_property.set.overloads.front();
        return overload.invoke(a_L, overload, a_property.set);
    });
}

// The index functions have no return after calling this, so it must never come back.
[[noreturn]] void RaiseUnknown(lua_State* a_L, const ClassInfo& a_class, int a_key) {
    luaL_error(a_L, "'%s' is not a member of %s", KeyText(a_L, a_key).c_str(), a_class.name.c_str());
    std::abort();  // not reached: luaL_error does not return
}

// Holds for closures whose second upvalue is the class: the instance, static and list index
// functions. `NoConstructor` and `IndexMissing` carry the class as their first upvalue and read it
// themselves.
const ClassInfo& ClassUpvalue(lua_State* a_L) {
    return *static_cast<const ClassInfo*>(lua_touserdata(a_L, lua_upvalueindex(2)));
}

// `__index` and `__newindex` always get exactly (object, key) and (object, key, value).
int IndexInstance(lua_State* a_L) {
    // `lua_rawget` replaces the key on top with the entry found, so a copy is looked up and the
    // original stays at 2 for the error text. With exactly two arguments the entry lands at 3. The
    // raw read also keeps the members table's `IndexMissing` out of it.
    lua_pushvalue(a_L, 2);
    switch (lua_rawget(a_L, lua_upvalueindex(1))) {
        case LUA_TFUNCTION:
            return 1;
        case LUA_TLIGHTUSERDATA:
            // The getter reads the object at 1 and pushes its result above what is there.
            return GetProperty(a_L, *static_cast<const Property*>(lua_touserdata(a_L, 3)));
        default:
            RaiseUnknown(a_L, ClassUpvalue(a_L), 2);
    }
}

/// The members table's own `__index`, reached only for a name it does not hold.
int IndexMissing(lua_State* a_L) {
    // Argument 1 is the members table here, not the script's object, so the class has to come from
    // the upvalue.
    RaiseUnknown(a_L, *static_cast<const ClassInfo*>(lua_touserdata(a_L, lua_upvalueindex(1))), 2);
}

// The upvalue order, members table and then class, is what `IndexInstance` and `ClassUpvalue`
// read.
void PushIndexFunction(lua_State* a_L, ClassInfo& a_class) {
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, a_class.members);
    lua_pushlightuserdata(a_L, &a_class);
    lua_pushcclosure(a_L, &IndexInstance, 2);
}

/// Once a class has instance properties, lookups on its objects need the function, which gets the object.
void UseIndexFunction(lua_State* a_L, ClassInfo& a_class) {
    // Stopping here skips no derived class: those that existed when the flag was set were switched
    // by the loop below, and later ones copy the flag in `CreateClass`.
    if (a_class.hasProperties)
        return;
    a_class.hasProperties = true;
    // A list keeps `ListIndex`, which already falls back to `IndexInstance` for other keys. The
    // flag is still set, so classes derived from the list later start out with the function.
    if (!a_class.isList) {
        lua_rawgeti(a_L, LUA_REGISTRYINDEX, a_class.metatable);
        lua_pushliteral(a_L, "__index");
        PushIndexFunction(a_L, a_class);
        lua_rawset(a_L, -3);
        lua_pop(a_L, 1);
    }
    for (ClassInfo* derived : a_class.derived)
        UseIndexFunction(a_L, *derived);
}

int NewIndexInstance(lua_State* a_L) {
    lua_pushvalue(a_L, 2);
    switch (lua_rawget(a_L, lua_upvalueindex(1))) {
        case LUA_TLIGHTUSERDATA: {
            // The setter takes (object, value).
            const auto& property = *static_cast<const Property*>(lua_touserdata(a_L, 4));
            // Overwrites the key with the value and drops the rest, turning (object, key, value)
            // into (object, value). The property was fetched beforehand and lives in the class
            // record, so clearing the stack does not affect it.
            lua_copy(a_L, 3, 2);
            lua_settop(a_L, 2);
            return SetProperty(a_L, property);
        }
        case LUA_TFUNCTION:
            luaL_error(a_L, "cannot assign to the method %s.%s", ClassUpvalue(a_L).name.c_str(),
                       KeyText(a_L, 2).c_str());
            return 0;
        default:
            RaiseUnknown(a_L, ClassUpvalue(a_L), 2);
    }
}

// Lua calls this for a name that the class table itself does not hold, so functions stored there
// are found without it and what remains to look up is static properties.
int IndexStatic(lua_State* a_L) {
    lua_settop(a_L, 2);
    lua_pushvalue(a_L, 2);
    if (lua_rawget(a_L, lua_upvalueindex(1)) != LUA_TLIGHTUSERDATA)
        RaiseUnknown(a_L, ClassUpvalue(a_L), 2);
    const auto& property = *static_cast<const Property*>(lua_touserdata(a_L, 3));
    // A static getter takes no object, so the class table and the key are removed before it runs.
    lua_settop(a_L, 0);
    return GetProperty(a_L, property);
}

/// The class table's `__call` until a constructor is bound.
int NoConstructor(lua_State* a_L) {
    luaL_error(a_L, "%s has no constructor",
               static_cast<const ClassInfo*>(lua_touserdata(a_L, lua_upvalueindex(1)))->name.c_str());
    return 0;
}

int NewIndexStatic(lua_State* a_L) {
    lua_settop(a_L, 3);
    lua_pushvalue(a_L, 2);
    if (lua_rawget(a_L, lua_upvalueindex(1)) != LUA_TLIGHTUSERDATA) {
        lua_pushvalue(a_L, 2);
        if (lua_rawget(a_L, 1) != LUA_TNIL)
            luaL_error(a_L, "cannot assign to %s.%s", ClassUpvalue(a_L).name.c_str(), KeyText(a_L, 2).c_str());
        RaiseUnknown(a_L, ClassUpvalue(a_L), 2);
    }
    const auto& property = *static_cast<const Property*>(lua_touserdata(a_L, 4));
    lua_settop(a_L, 3);
    // Rotating by -2 turns (class, key, value) into (value, class, key), and cutting the stack to
    // one slot leaves the value as the static setter's sole argument.
    lua_rotate(a_L, 1, -2);
    lua_settop(a_L, 1);
    return SetProperty(a_L, property);
}

int Collect(lua_State* a_L) {
    // The length is checked before `magic` is read, since a script may hand over some other,
    // smaller userdata; a light userdata has length 0 and stops here too.
    auto* proxy = static_cast<Proxy*>(lua_touserdata(a_L, 1));
    if (!proxy || lua_rawlen(a_L, 1) < sizeof(Proxy) || proxy->magic != Proxy::kMagic)
        return 0;
    // Cleared first, so that a finaliser called twice by a script does nothing the second time.
    proxy->magic = 0;
    switch (proxy->hold) {
        case EHold::Value:
            if (proxy->object && proxy->cls->destroy)
                proxy->cls->destroy(proxy);
            break;
        case EHold::Shared:
            // Lua frees the block without running C++ destructors, so the shared pointer must be
            // released by hand or the object would never lose this reference. A handle proxy just
            // names its owner by id and has nothing to give back.
            static_cast<SharedProxy*>(proxy)->~SharedProxy();
            break;
        case EHold::Handle:
            break;
    }
    return 0;
}

int ListIndex(lua_State* a_L) {
    // The type is tested, not whether the key converts to a number, so `list[1]` goes to the list
    // operations while `list["1"]` is looked up as a member name.
    if (lua_type(a_L, 2) == LUA_TNUMBER)
        return static_cast<const ListOps*>(lua_touserdata(a_L, lua_upvalueindex(3)))->get(a_L);
    // A plain C++ call, so `IndexInstance` runs inside this closure and sees its upvalues; the
    // first two therefore have to be the members table and the class, as in its own closures.
    return IndexInstance(a_L);
}

int ListNewIndex(lua_State* a_L) {
    if (lua_type(a_L, 2) == LUA_TNUMBER)
        return static_cast<const ListOps*>(lua_touserdata(a_L, lua_upvalueindex(3)))->set(a_L);
    return NewIndexInstance(a_L);
}

void PushNamedArgs(lua_State* a_L, int a_first, int a_top, std::string& a_text) {
    for (int i = a_first; i <= a_top; ++i)
        a_text += (i == a_first ? "" : ", ") + TypeAt(a_L, i);
}

// Declared ahead because `DispatchOnce` and `OtherOperand` call each other.
int DispatchOnce(lua_State* a_L, const Member& a_member, bool a_fallback);

/// An operator none of whose overloads fits may belong to the other operand: `2 * v` reaches the
/// number's side first, `v * f` the vector's, and either class may define the mixed form.
int OtherOperand(lua_State* a_L, const Member& a_member) {
    for (int i = 1; i <= 2; ++i) {
        const Proxy* proxy = AsProxy(a_L, i);
        // An operand of the owner's own class leads back to the operator that has just failed.
        if (!proxy || proxy->cls == a_member.owner)
            continue;
        lua_rawgeti(a_L, LUA_REGISTRYINDEX, proxy->cls->metatable);
        lua_getfield(a_L, -1, a_member.event.c_str());
        // Only an entry that enters `CallMember` has a `Member` as its first upvalue; a redirected
        // operator or a missing one is passed over. `lua_getupvalue` pushes the upvalue on
        // success, hence three slots to pop here and two in the other branch.
        if (lua_tocfunction(a_L, -1) == &CallMember && lua_getupvalue(a_L, -1, 1)) {
            const auto* other = static_cast<const Member*>(lua_touserdata(a_L, -1));
            lua_pop(a_L, 3);
            // A derived class shares its base's `Member`, so an operand of a derived class can
            // yield the same one again, and trying it twice would be pointless. The `false` stops
            // the second operator from handing the call back, which could otherwise go on without
            // end.
            if (other && other != &a_member)
                return DispatchOnce(a_L, *other, false);
        } else {
            lua_pop(a_L, 2);
        }
    }
    // -1 cannot be mistaken for a number of results, so the caller goes on to raise its own error.
    return -1;
}

int DispatchOnce(lua_State* a_L, const Member& a_member, bool a_fallback) {
    if (a_member.unary)
        lua_settop(a_L, 1);
    const int top = lua_gettop(a_L);
    const Overload* best = nullptr;
    int bestScore = -1;
    for (const Overload& overload : a_member.overloads) {
        // Counts from the overload's first parameter, the object included for a method. A
        // constructor has `first` 2, as the class table sits at 1, so with two arguments the top
        // is 3 and the count is 3 - 2 + 1 = 2.
        const int count = top - overload.first + 1;
        if (count < overload.minArgs || count > overload.maxArgs)
            continue;
        // A sole overload with a fitting count is taken unscored, so a wrong type is left to its
        // `invoke`, which can name the argument at fault instead of listing all the types given.
        if (a_member.overloads.size() == 1) {
            best = &overload;
            break;
        }
        const int score = overload.score(a_L, overload.first, top);
        // Starting from -1, the strict comparison rejects overloads that score -1 for not fitting,
        // and on a tie the overload bound first wins. With two arguments the search ends early at
        // a score of 6.
        if (score > bestScore) {
            bestScore = score;
            best = &overload;
            // Every parameter exact: no later overload can do better.
            if (score >= 3 * (count > 0 ? count : 1))
                break;
        }
    }
    if (best)
        return best->invoke(a_L, *best, a_member);
    if (a_fallback && a_member.isOperator) {
        const int results = OtherOperand(a_L, a_member);
        if (results >= 0)
            return results;
    }
    if (a_member.overloads.size() == 1) {
        const Overload& only = a_member.overloads.front();
        // The object is left out of the numbers shown. For a method with `first` 1, `self` 1 and
        // both limits 3, a call with the object and one argument has top 2, so given is 2 - 1 + 1
        // - 1 = 1 and wanted is 2: "takes 2 arguments, got 1". A call without even the object
        // gives -1, shown as 0.
        const int given = top - only.first + 1 - only.self;
        const int wanted = only.maxArgs - only.self;
        Raise(a_L, &a_member,
              "takes " +
                  (only.minArgs == only.maxArgs
                       ? std::to_string(wanted)
                       : std::to_string(only.minArgs - only.self) + " to " + std::to_string(wanted)) +
                  " argument" + (wanted == 1 ? "" : "s") + ", got " + std::to_string(given < 0 ? 0 : given));
    }
    std::string given;
    const int first = a_member.overloads.empty() ? 1 : a_member.overloads.front().first;
    PushNamedArgs(a_L, first, top, given);
    Raise(a_L, &a_member, "no overload takes (" + given + ")");
}

}  // namespace

// Wraps the entry bound now: the present closure becomes the first upvalue of `a_function`, which
// takes its place here and in derived classes that do not bind the name. The member must already
// be bound, or the upvalue would be nil.
void Redirect(lua_State* a_L, ClassInfo& a_class, ETable a_table, const std::string& a_name, lua_CFunction a_function) {
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, RefOf(a_class, a_table));
    lua_pushlstring(a_L, a_name.data(), a_name.size());
    lua_rawget(a_L, -2);
    lua_remove(a_L, -2);
    lua_pushcclosure(a_L, a_function, 1);
    SetEntry(a_L, a_class, a_table, a_name);
}

std::string RoleOf(int a_index, const Where& a_where) {
    if (a_where.role)
        return a_where.role;
    // With `first` 2, the object at index 1 gives 1 - 2 + 1 = 0 and is called "self", while index
    // 3 gives "argument 2".
    const int number = a_index - a_where.first + 1;
    return number == 0 ? "self" : "argument " + std::to_string(number);
}

int Dispatch(lua_State* a_L, const Member& a_member) {
    return DispatchOnce(a_L, a_member, true);
}

int CallMember(lua_State* a_L) {
    const Member& member = *static_cast<const Member*>(lua_touserdata(a_L, lua_upvalueindex(1)));
    return Guarded(a_L, &member, [&] {
        // Most members have one overload: call it straight away when the count fits.
        if (member.overloads.size() == 1 && !member.unary) {
            const Overload& only = member.overloads.front();
            const int count = lua_gettop(a_L) - only.first + 1;
            if (count >= only.minArgs && count <= only.maxArgs)
                return only.invoke(a_L, only, member);
        }
        return DispatchOnce(a_L, member, true);
    });
}

// Together with `Raise` this reads like "Class.Member: argument 2: integer expected, got string".
void RaiseType(lua_State* a_L, int a_index, const Where& a_where, const std::string& a_expected) {
    const std::string message = RoleOf(a_index, a_where) + ": " + a_expected + " expected, got " + TypeAt(a_L, a_index);
    Raise(a_L, a_where.member, message);
}

void RaiseRange(lua_State* a_L, int a_index, const Where& a_where, const char* a_type) {
    Raise(a_L, a_where.member,
          RoleOf(a_index, a_where) + ": " + luaL_tolstring(a_L, a_index, nullptr) + " does not fit in " + a_type);
}

void RaiseDestroyed(lua_State* a_L, const Where& a_where, const ClassInfo& a_class) {
    Raise(a_L, a_where.member, "the " + a_class.name + " has been destroyed");
}

void RaiseReadOnly(lua_State* a_L, const Where& a_where, const ClassInfo& a_class) {
    Raise(a_L, a_where.member, "the " + a_class.name + " is read-only: it lies in what the host reads");
}

// Throws a C++ exception where its neighbours raise a Lua error, so the calling C++ code unwinds
// normally and may catch it.
void RaiseUnbound(lua_State*, const char* a_what) {
    throw std::logic_error(std::string(a_what) + " cannot cross into the script: its class is not bound");
}

void Raise(lua_State* a_L, const Member* a_member, const std::string& a_message) {
    if (a_member && !a_member->name.empty())
        luaL_error(a_L, "%s: %s", a_member->name.c_str(), a_message.c_str());
    luaL_error(a_L, "%s", a_message.c_str());
    std::abort();  // not reached: luaL_error does not return
}

void RaiseAgain(lua_State* a_L, const Member* a_member, const ScriptError& a_error) {
    Core& core = *RegistryOf(a_L).core;
    if (!a_error.Value())
        Raise(a_L, a_member, a_error.what());
    // An error value is a reference into one Lua state, so it can be raised as the original object
    // just in the domain it came from; elsewhere its text has to do.
    if (a_error.Value()->BelongsTo(a_L)) {
        a_error.Value()->Push(a_L);
        // `luaL_ref` pops what it stores, so a copy goes into the registry and the original stays
        // on top for `lua_error`. The previous reference is released first; on the first use it is
        // `LUA_NOREF`, which `luaL_unref` ignores.
        lua_pushvalue(a_L, -1);
        luaL_unref(a_L, LUA_REGISTRYINDEX, core.reraised);
        core.reraised = luaL_ref(a_L, LUA_REGISTRYINDEX);
        core.traceback = a_error.Traceback();
    } else {
        lua_pushstring(a_L, a_error.what());
    }
    lua_error(a_L);
    std::abort();  // not reached: lua_error does not return
}

// Leaves the new userdata on the stack and returns its block, which must be at least a `Proxy` in
// size. The caller still has to construct the head in it: until `magic` is set, neither `AsProxy`
// nor `Collect` takes the block for a proxy.
void* NewProxy(lua_State* a_L, const ClassInfo& a_class, std::size_t a_size) {
    void* block = lua_newuserdatauv(a_L, a_size, 0);
    // Zeroed before it gets a finaliser, so one that runs before the body is made finds no magic.
    std::memset(block, 0, sizeof(Proxy));
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, a_class.metatable);
    // Lua marks a userdata for finalisation when the metatable is set, and only if `__gc` is
    // already in it, which is why `CreateClass` fills that in before any proxy exists.
    lua_setmetatable(a_L, -2);
    return block;
}

// On a hit the proxy is left on the stack; on a miss the stack is as it was, so the caller can go
// on to make one.
bool FindCached(lua_State* a_L, const ClassInfo& a_class, const void* a_key) {
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, a_class.cache);
    if (lua_rawgetp(a_L, -1, a_key) == LUA_TNIL) {
        lua_pop(a_L, 2);
        return false;
    }
    lua_remove(a_L, -2);
    return true;
}

bool FindCached(lua_State* a_L, const ClassInfo& a_class, lua_Integer a_key) {
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, a_class.cache);
    if (lua_rawgeti(a_L, -1, a_key) == LUA_TNIL) {
        lua_pop(a_L, 2);
        return false;
    }
    lua_remove(a_L, -2);
    return true;
}

// Stores a copy and leaves the proxy on top for the caller. The cache holds its values weakly, so
// an entry goes once nothing else refers to the proxy.
void Cache(lua_State* a_L, const ClassInfo& a_class, const void* a_key) {
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, a_class.cache);
    lua_pushvalue(a_L, -2);
    lua_rawsetp(a_L, -2, a_key);
    lua_pop(a_L, 1);
}

void Cache(lua_State* a_L, const ClassInfo& a_class, lua_Integer a_key) {
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, a_class.cache);
    lua_pushvalue(a_L, -2);
    lua_rawseti(a_L, -2, a_key);
    lua_pop(a_L, 1);
}

// Binding a name again returns the same `Member`, which is how further overloads gather under one
// closure. A new one starts without overloads, for the caller to fill. The closure holds its
// address, which stays valid because a deque does not move its elements when it grows at the end.
Member& OwnMember(lua_State* a_L, ClassInfo& a_class, ETable a_table, const std::string& a_name) {
    const std::string key = EntryKey(a_table, a_name);
    if (const auto found = a_class.ownEntries.find(key); found != a_class.ownEntries.end())
        return *found->second;
    Member& member = a_class.ownMembers.emplace_back();
    member.event = a_name;
    a_class.ownEntries[key] = &member;
    lua_pushlightuserdata(a_L, &member);
    lua_pushcclosure(a_L, &CallMember, 1);
    SetEntry(a_L, a_class, a_table, a_name);
    return member;
}

Property& OwnProperty(lua_State* a_L, ClassInfo& a_class, bool a_static, const std::string& a_name) {
    const ETable table = a_static ? ETable::Statics : ETable::Members;
    const std::string key = EntryKey(table, a_name);
    if (const auto found = a_class.ownPropertyByKey.find(key); found != a_class.ownPropertyByKey.end())
        return *found->second;
    Property& property = a_class.ownProperties.emplace_back();
    a_class.ownPropertyByKey[key] = &property;
    // Recorded as an own entry as well, so that a base binding the same name later does not
    // overwrite this property through `SetEntry`.
    a_class.ownEntries[key] = &property.get;
    lua_pushlightuserdata(a_L, &property);
    SetEntry(a_L, a_class, table, a_name);
    // Statics need no switch, since the class table's `__index` is a function from the start.
    if (!a_static)
        UseIndexFunction(a_L, a_class);
    return property;
}

// Makes `Class.Name(object)` work beside `object:Name()`, with both names leading to the same
// closure. The class must have bound the name in its members first; an entry of its own in the
// class table is left as it is.
void AlsoInClassTable(lua_State* a_L, ClassInfo& a_class, const std::string& a_name) {
    const std::string key = EntryKey(ETable::Table, a_name);
    if (a_class.ownEntries.count(key))
        return;
    a_class.ownEntries[key] = a_class.ownEntries[EntryKey(ETable::Members, a_name)];
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, a_class.members);
    lua_pushlstring(a_L, a_name.data(), a_name.size());
    lua_rawget(a_L, -2);
    lua_remove(a_L, -2);
    SetEntry(a_L, a_class, ETable::Table, a_name);
}

// Lua has no events for the remaining comparisons: it answers `a ~= b` by negating `__eq`, and `a
// > b` by calling `__lt` with the operands swapped.
const char* EventOf(EOperator a_operator) {
    switch (a_operator) {
        case EOperator::Add:
            return "__add";
        case EOperator::Subtract:
            return "__sub";
        case EOperator::Multiply:
            return "__mul";
        case EOperator::Divide:
            return "__div";
        case EOperator::Modulo:
            return "__mod";
        case EOperator::Negate:
            return "__unm";
        case EOperator::Equal:
            return "__eq";
        case EOperator::Less:
            return "__lt";
        case EOperator::LessEqual:
            return "__le";
        case EOperator::ToString:
            return "__tostring";
        case EOperator::Length:
            return "__len";
    }
    return "";
}

ClassInfo& CreateClass(lua_State* a_L, std::size_t a_id, const std::type_info& a_type, const std::string& a_name,
                       ClassInfo* a_base, void* (*a_toBase)(void*), bool a_isValue, void (*a_destroy)(Proxy*),
                       bool a_collect, bool a_global) {
    ClassInfo& info = RegistryOf(a_L).AddClass(a_id, a_type);
    info.name = a_name;
    info.isValue = a_isValue;
    info.destroy = a_destroy;
    info.toBase = a_toBase;
    // For C derived from B derived from A the chain is C, B, A. `IsA` then finds A, whose own
    // chain has length 1, at index 3 - 1 = 2 with one comparison.
    info.chain.push_back(&info);
    if (a_base) {
        info.chain.insert(info.chain.end(), a_base->chain.begin(), a_base->chain.end());
        a_base->derived.push_back(&info);
    }
    info.members = NewRef(a_L);
    info.table = NewRef(a_L);
    info.tableMeta = NewRef(a_L);
    info.statics = NewRef(a_L);
    info.metatable = NewRef(a_L);
    lua_newtable(a_L);
    lua_createtable(a_L, 0, 1);
    // Weak values let the collector take a proxy that scripts have dropped, although the cache
    // still lists it.
    lua_pushliteral(a_L, "v");
    lua_setfield(a_L, -2, "__mode");
    lua_setmetatable(a_L, -2);
    info.cache = luaL_ref(a_L, LUA_REGISTRYINDEX);
    if (a_base) {
        // `TableMeta` is left out, so a base's constructor is not inherited: the derived class
        // answers calls with `NoConstructor` until it binds its own. The copying comes before the
        // fields set below, which differ for each class.
        for (ETable table : {ETable::Members, ETable::Table, ETable::Statics, ETable::Metatable})
            Inherit(a_L, *a_base, info, table);
        info.hasProperties = a_base->hasProperties;
    }

    lua_rawgeti(a_L, LUA_REGISTRYINDEX, info.members);
    lua_createtable(a_L, 0, 1);
    lua_pushlightuserdata(a_L, &info);
    lua_pushcclosure(a_L, &IndexMissing, 1);
    lua_setfield(a_L, -2, "__index");
    lua_setmetatable(a_L, -2);
    lua_pop(a_L, 1);

    lua_rawgeti(a_L, LUA_REGISTRYINDEX, info.metatable);
    // Without properties the members table itself serves as `__index`, which spares a C call for
    // each method lookup; `UseIndexFunction` replaces it when the first property is bound.
    if (info.hasProperties)
        PushIndexFunction(a_L, info);
    else
        lua_rawgeti(a_L, LUA_REGISTRYINDEX, info.members);
    lua_setfield(a_L, -2, "__index");
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, info.members);
    lua_pushlightuserdata(a_L, &info);
    lua_pushcclosure(a_L, &NewIndexInstance, 2);
    lua_setfield(a_L, -2, "__newindex");
    if (a_collect) {
        lua_pushcfunction(a_L, &Collect);
        lua_setfield(a_L, -2, "__gc");
    }
    lua_pushstring(a_L, a_name.c_str());
    lua_setfield(a_L, -2, "__name");
    // Scripts see the class name rather than the metatable, so none can call the finaliser or
    // replace the lookups.
    lua_pushstring(a_L, a_name.c_str());
    lua_setfield(a_L, -2, "__metatable");
    lua_pop(a_L, 1);

    lua_rawgeti(a_L, LUA_REGISTRYINDEX, info.tableMeta);
    lua_pushlightuserdata(a_L, &info);
    lua_pushcclosure(a_L, &NoConstructor, 1);
    lua_setfield(a_L, -2, "__call");
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, info.statics);
    lua_pushlightuserdata(a_L, &info);
    lua_pushcclosure(a_L, &IndexStatic, 2);
    lua_setfield(a_L, -2, "__index");
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, info.statics);
    lua_pushlightuserdata(a_L, &info);
    lua_pushcclosure(a_L, &NewIndexStatic, 2);
    lua_setfield(a_L, -2, "__newindex");
    lua_pushstring(a_L, a_name.c_str());
    lua_setfield(a_L, -2, "__metatable");
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, info.table);
    // Puts the class table beneath its metatable, so that `lua_setmetatable` pops the latter and
    // leaves the class table on top to be published or dropped.
    lua_insert(a_L, -2);
    lua_setmetatable(a_L, -2);
    if (a_global)
        SetGlobal(a_L, a_name);
    else
        lua_pop(a_L, 1);
    return info;
}

// Runs after `CreateClass` and replaces the two lookups made there. The closures keep the address
// of `a_ops`, so it has to live as long as the Lua state.
void MakeList(lua_State* a_L, ClassInfo& a_class, const ListOps& a_ops) {
    a_class.isList = true;
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, a_class.metatable);
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, a_class.members);
    lua_pushlightuserdata(a_L, &a_class);
    lua_pushlightuserdata(a_L, const_cast<ListOps*>(&a_ops));
    lua_pushcclosure(a_L, &ListIndex, 3);
    lua_setfield(a_L, -2, "__index");
    lua_rawgeti(a_L, LUA_REGISTRYINDEX, a_class.members);
    lua_pushlightuserdata(a_L, &a_class);
    lua_pushlightuserdata(a_L, const_cast<ListOps*>(&a_ops));
    lua_pushcclosure(a_L, &ListNewIndex, 3);
    lua_setfield(a_L, -2, "__newindex");
    lua_pop(a_L, 1);
}

/// Sets the value on top of the stack (popping it) at a dotted global name, making the tables on the way.
void SetGlobal(lua_State* a_L, const std::string& a_dottedName) {
    lua_pushglobaltable(a_L);
    std::size_t start = 0;
    for (std::size_t dot; (dot = a_dottedName.find('.', start)) != std::string::npos; start = dot + 1) {
        const std::string part = a_dottedName.substr(start, dot - start);
        lua_pushstring(a_L, part.c_str());
        // Raw access matters, as a table on the way may be a class table whose metamethods raise
        // an error for unknown names. For "A.B.C" the loop steps through A and B and leaves C as
        // the last name; a value there that is not a table is replaced by a new one.
        if (lua_rawget(a_L, -2) != LUA_TTABLE) {
            lua_pop(a_L, 1);
            lua_newtable(a_L);
            lua_pushstring(a_L, part.c_str());
            lua_pushvalue(a_L, -2);
            lua_rawset(a_L, -4);
        }
        lua_remove(a_L, -2);
    }
    lua_insert(a_L, -2);
    const std::string last = a_dottedName.substr(start);
    // A type declared after its nested types ("T.Inner" before "T") takes over the table that was made to
    // hold them, so that the nested types stay reachable whatever the order of declaration.
    lua_pushstring(a_L, last.c_str());
    if (lua_rawget(a_L, -3) == LUA_TTABLE && lua_istable(a_L, -2) && !lua_rawequal(a_L, -1, -2)) {
        lua_pushnil(a_L);
        while (lua_next(a_L, -2) != 0) {
            lua_pushvalue(a_L, -2);
            // The stack is target, new table, old table, key, value, key, so -5 is the new table.
            // Names it already holds win over the old ones, and in both branches one key is left
            // for `lua_next`.
            if (lua_rawget(a_L, -5) == LUA_TNIL) {
                lua_pop(a_L, 1);
                lua_pushvalue(a_L, -2);
                lua_insert(a_L, -2);
                lua_rawset(a_L, -5);
            } else {
                lua_pop(a_L, 2);
            }
        }
    }
    lua_pop(a_L, 1);
    lua_pushstring(a_L, last.c_str());
    lua_insert(a_L, -2);
    lua_rawset(a_L, -3);
    lua_pop(a_L, 1);
}

// Keyed by the C++ type, so registering a type a second time replaces both of its functions.
void RegisterAny(ScriptRegistry& a_registry, const std::type_info& a_type, void (*a_push)(lua_State*, const std::any&),
                 std::any (*a_read)(lua_State*, int, const void*)) {
    a_registry.anyPushers[a_type] = a_push;
    a_registry.anyReaders[a_type] = a_read;
}

}  // namespace script
}  // namespace korvane
