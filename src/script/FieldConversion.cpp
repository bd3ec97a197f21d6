/*
 * Turns Lua values into `FieldValue`s and back by two recursions. Reading is steered by a
 * `FieldShape`, which says what Lua type is acceptable; pushing is steered by the alternative the
 * `FieldValue` holds. `ReadAnyFieldValue` has no shape, so it goes by the Lua type, then tries an
 * engine object, then the value types. `ObjectAt` is the step the readers share: it finds the
 * engine object behind a proxy or a script object's table.
 */
#include "script/FieldConversion.h"

#include "engine/scene/Component.h"
#include "script/ScriptComponent.h"
#include "script/ScriptDomain.h"

namespace korvane {
namespace {

// The outermost value has depth 0, so one at depth 64 still passes and one at 65 throws. This ends
// the recursion for a table that contains itself under a shape that does the same.
constexpr int kDeepestValue = 64;

std::string Got(lua_State* a_L, int a_index) {
    return script::TypeAt(a_L, a_index);
}

// The score test must come first: the proxy is dereferenced below on the strength of it. The value
// is copied out, so the result does not depend on how long Lua keeps the bound object.
template <class T>
FieldValue ReadValueType(lua_State* a_L, int a_index, const char* a_name) {
    if (!script::ScoreObject<T>(a_L, a_index))
        throw FieldError(std::string("expected a ") + a_name + ", got " + Got(a_L, a_index));
    return *static_cast<const T*>(script::AsProxy(a_L, a_index)->object);
}

// `a_index` must be absolute: the List and Struct cases push items and then use it again, and a
// relative index would drift. Each level pops what it pushed before a `FieldError` leaves it, so a
// caller that catches one finds the stack at its old height.
FieldValue ReadShaped(lua_State* a_L, int a_index, const FieldShape& a_shape, int a_depth) {
    const int type = lua_type(a_L, a_index);
    if (a_depth > kDeepestValue)
        throw FieldError("values nested deeper than " + std::to_string(kDeepestValue) + " levels");
    switch (a_shape.kind) {
        case EFieldKind::Bool:
            if (type != LUA_TBOOLEAN)
                throw FieldError("expected a bool, got " + Got(a_L, a_index));
            return lua_toboolean(a_L, a_index) != 0;
        case EFieldKind::Int:
        case EFieldKind::Long:
        case EFieldKind::UInt:
        case EFieldKind::Enum: {
            int isInteger = 0;
            // The type test keeps out texts such as "3", which `lua_tointegerx` would convert. A
            // float with an integral value passes: 3.0 is read as 3, while 3.5 leaves `isInteger`
            // at 0 and throws.
            const lua_Integer value = type == LUA_TNUMBER ? lua_tointegerx(a_L, a_index, &isInteger) : 0;
            if (!isInteger)
                throw FieldError("expected an integer, got " + Got(a_L, a_index));
            if (value < a_shape.minimum || value > a_shape.maximum)
                throw FieldError("value " + std::to_string(value) + " is out of range");
            return static_cast<std::int64_t>(value);
        }
        case EFieldKind::Float:
        case EFieldKind::Double:
            if (type != LUA_TNUMBER)
                throw FieldError("expected a number, got " + Got(a_L, a_index));
            return static_cast<double>(lua_tonumber(a_L, a_index));
        case EFieldKind::String:
            if (type != LUA_TSTRING)
                throw FieldError("expected a text, got " + Got(a_L, a_index));
            // The length comes from Lua because a text may hold zero bytes, where a plain C string
            // would end. Numbers were refused above; `lua_tostring` would have turned one into a
            // text in place.
            return std::string(lua_tostring(a_L, a_index), lua_rawlen(a_L, a_index));
        case EFieldKind::Vector2:
            return ReadValueType<Vector2>(a_L, a_index, "Vector2");
        case EFieldKind::Vector3:
            return ReadValueType<Vector3>(a_L, a_index, "Vector3");
        case EFieldKind::Vector4:
            return ReadValueType<Vector4>(a_L, a_index, "Vector4");
        case EFieldKind::Quaternion:
            return ReadValueType<Quaternion>(a_L, a_index, "Quaternion");
        case EFieldKind::Color:
            return ReadValueType<Color>(a_L, a_index, "Color");
        case EFieldKind::Rect:
            return ReadValueType<Rect>(a_L, a_index, "Rect");
        case EFieldKind::Object: {
            if (type == LUA_TNIL || type == LUA_TNONE)
                return FieldValue(Handle<Object>());
            // `ObjectAt` gives null for a destroyed object too, so that throws here; only nil or
            // an absent value makes a null handle.
            Object* object = ObjectAt(a_L, a_index);
            if (!object)
                throw FieldError("expected an object, got " + Got(a_L, a_index));
            if (a_shape.accepts && !a_shape.accepts(object))
                throw FieldError("object " + object->GetName() + " is of the wrong type");
            return FieldValue(object);
        }
        case EFieldKind::List: {
            if (type != LUA_TTABLE)
                throw FieldError("expected a sequence, got " + Got(a_L, a_index));
            // The item stays on the stack while it is read, so each nested list or table reserves
            // slots of its own.
            luaL_checkstack(a_L, 2, "field value");
            FieldList list;
            const lua_Unsigned length = lua_rawlen(a_L, a_index);
            for (lua_Unsigned i = 1; i <= length; ++i) {
                lua_rawgeti(a_L, a_index, static_cast<lua_Integer>(i));
                try {
                    list.items.push_back(ReadShaped(a_L, lua_gettop(a_L), *a_shape.element, a_depth + 1));
                } catch (const FieldError& error) {
                    lua_pop(a_L, 1);
                    // Each level puts its place in front: a bad `x` in the second item of a list
                    // of structs reads "item 2: x: expected a number, got ...".
                    throw FieldError("item " + std::to_string(i) + ": " + error.what());
                }
                lua_pop(a_L, 1);
            }
            return list;
        }
        case EFieldKind::Struct: {
            if (type != LUA_TTABLE)
                throw FieldError("expected a table, got " + Got(a_L, a_index));
            luaL_checkstack(a_L, 2, "field value");
            FieldStruct result;
            // The described fields drive the loop, so other keys in the table are ignored. A nil
            // field is left out of the result, even one of kind Object. `lua_getfield` follows
            // `__index`, so inherited values count, while list items are read raw.
            for (const FieldInfo& field : a_shape.structType->GetFields()) {
                lua_getfield(a_L, a_index, field.name.c_str());
                if (!lua_isnil(a_L, -1)) {
                    try {
                        result.fields.emplace_back(field.name,
                                                   ReadShaped(a_L, lua_gettop(a_L), field.shape, a_depth + 1));
                    } catch (const FieldError& error) {
                        lua_pop(a_L, 1);
                        throw FieldError(field.name + ": " + error.what());
                    }
                }
                lua_pop(a_L, 1);
            }
            return result;
        }
    }
    throw FieldError("a field of an unknown kind");
}

// Leaves exactly one value on the stack when it returns, which the `-2` indices below rely on: the
// new item is then on top with its table right under it.
void PushShaped(lua_State* a_L, const FieldValue& a_value, int a_depth) {
    luaL_checkstack(a_L, 3, "field value");
    if (a_depth > kDeepestValue)
        throw FieldError("values nested deeper than " + std::to_string(kDeepestValue) + " levels");
    std::visit(
        [&](const auto& a_item) {
            using T = std::decay_t<decltype(a_item)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                lua_pushnil(a_L);
            } else if constexpr (std::is_same_v<T, bool>) {
                lua_pushboolean(a_L, a_item);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                lua_pushinteger(a_L, static_cast<lua_Integer>(a_item));
            } else if constexpr (std::is_same_v<T, double>) {
                lua_pushnumber(a_L, a_item);
            } else if constexpr (std::is_same_v<T, std::string>) {
                lua_pushlstring(a_L, a_item.data(), a_item.size());
            } else if constexpr (std::is_same_v<T, Handle<Object>>) {
                Object* object = a_item.Get();
                // A script component goes out as its script object, the form `ObjectAt` resolves
                // through `__component`. A null object fails the cast as well and goes to
                // `PushHandle`.
                if (auto* component = dynamic_cast<ScriptComponent*>(object))
                    component->GetInstance().Push(a_L);
                else
                    script::PushHandle(a_L, object);
            } else if constexpr (std::is_same_v<T, FieldList>) {
                lua_createtable(a_L, static_cast<int>(a_item.items.size()), 0);
                for (std::size_t i = 0; i < a_item.items.size(); ++i) {
                    PushShaped(a_L, a_item.items[i], a_depth + 1);
                    lua_rawseti(a_L, -2, static_cast<lua_Integer>(i + 1));
                }
            } else if constexpr (std::is_same_v<T, FieldStruct>) {
                lua_createtable(a_L, 0, static_cast<int>(a_item.fields.size()));
                for (const auto& [name, item] : a_item.fields) {
                    PushShaped(a_L, item, a_depth + 1);
                    lua_setfield(a_L, -2, name.c_str());
                }
            } else {
                script::PushCopy(a_L, a_item);
            }
        },
        a_value.GetStorage());
}

}  // namespace

void PushFieldValue(lua_State* a_L, const FieldValue& a_value) {
    PushShaped(a_L, a_value, 0);
}

FieldValue ReadFieldValue(lua_State* a_L, int a_index, const FieldShape& a_shape) {
    return ReadShaped(a_L, lua_absindex(a_L, a_index), a_shape, 0);
}

FieldValue ReadAnyFieldValue(lua_State* a_L, int a_index) {
    const int index = lua_absindex(a_L, a_index);
    switch (lua_type(a_L, index)) {
        case LUA_TNONE:
        case LUA_TNIL:
            return {};
        case LUA_TBOOLEAN:
            return lua_toboolean(a_L, index) != 0;
        case LUA_TNUMBER:
            // Keeps Lua's two kinds of number apart: 3 becomes an integer and 3.0 a double.
            if (lua_isinteger(a_L, index))
                return static_cast<std::int64_t>(lua_tointeger(a_L, index));
            return static_cast<double>(lua_tonumber(a_L, index));
        case LUA_TSTRING:
            return std::string(lua_tostring(a_L, index), lua_rawlen(a_L, index));
        default:
            break;
    }
    if (Object* object = ObjectAt(a_L, index))
        return FieldValue(object);
    static const EFieldKind kValues[] = {EFieldKind::Vector2,    EFieldKind::Vector3, EFieldKind::Vector4,
                                         EFieldKind::Quaternion, EFieldKind::Color,   EFieldKind::Rect};
    // The first kind in the list that fits wins; a `FieldError` just means the next is tried. A
    // shape with nothing but its kind is enough, as these cases of `ReadShaped` read no other
    // member of it.
    for (const EFieldKind kind : kValues) {
        try {
            return ReadShaped(a_L, index, FieldShape{kind}, 0);
        } catch (const FieldError&) {
        }
    }
    // Plain tables, functions and destroyed objects end up here.
    throw FieldError("a " + Got(a_L, index) + " cannot be passed on");
}

namespace script {

// Lists nest by recursion: a list of lists of ints gives "List<List<int>>". A missing element or
// struct type gives "?" or "table" instead of failing, and an object field is "object" whichever
// types it accepts.
std::string ShapeName(const FieldShape& a_shape) {
    switch (a_shape.kind) {
        case EFieldKind::Bool:
            return "bool";
        case EFieldKind::Int:
            return "int";
        case EFieldKind::Long:
            return "long";
        case EFieldKind::UInt:
            return "uint";
        case EFieldKind::Float:
            return "float";
        case EFieldKind::Double:
            return "double";
        case EFieldKind::String:
            return "string";
        case EFieldKind::Enum:
            // Scripts see an enumeration as its integers; its name is known only once registered.
            return "int";
        case EFieldKind::Vector2:
            return "Vector2";
        case EFieldKind::Vector3:
            return "Vector3";
        case EFieldKind::Vector4:
            return "Vector4";
        case EFieldKind::Quaternion:
            return "Quaternion";
        case EFieldKind::Color:
            return "Color";
        case EFieldKind::Rect:
            return "Rect";
        case EFieldKind::Object:
            return "object";
        case EFieldKind::Struct:
            return a_shape.structType ? a_shape.structType->GetName() : "table";
        case EFieldKind::List:
            return "List<" + (a_shape.element ? ShapeName(*a_shape.element) : std::string("?")) + ">";
    }
    return "?";
}

}  // namespace script

Object* ObjectAt(lua_State* a_L, int a_index) {
    const int index = lua_absindex(a_L, a_index);
    if (lua_type(a_L, index) == LUA_TTABLE) {
        lua_pushliteral(a_L, "__component");
        // The raw read keeps a metatable's `__index` from running or supplying a component. It
        // replaces the key with the value, so the one pop below restores the stack.
        lua_rawget(a_L, index);
        Object* component = lua_isnil(a_L, -1) ? nullptr : ObjectAt(a_L, -1);
        lua_pop(a_L, 1);
        return component;
    }
    const script::Proxy* proxy = script::AsProxy(a_L, index);
    // The null test has to precede the other two, which read the proxy. The `Handle` test is also
    // what makes the cast to `HandleProxy` below valid.
    if (!proxy || proxy->hold != script::EHold::Handle || !script::IsAlive(*proxy))
        return nullptr;
    // The object itself, not a list inside it, whose proxy carries the owner's id too.
    const script::ClassInfo* objectClass = script::RegistryOf(a_L).Find<Object>();
    if (!objectClass || !proxy->cls->IsA(objectClass))
        return nullptr;
    return Object::Resolve(static_cast<const script::HandleProxy*>(proxy)->owner);
}

}  // namespace korvane
