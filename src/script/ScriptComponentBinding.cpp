#include "script/ScriptComponentBinding.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "script/FieldConversion.h"
#include "script/ScriptComponent.h"
#include "script/ScriptDomain.h"

namespace korvane {
namespace {

// Upvalues of the forwarding functions: the component class's members table, and a table of the
// method wrappers made so far.
constexpr int kMembers = 1;
constexpr int kWrappers = 2;

/// Calls a component method with the script object's component in its place.
int CallOnComponent(lua_State* a_L) {
    if (lua_type(a_L, 1) == LUA_TTABLE) {
        lua_pushstring(a_L, ScriptComponent::kComponentKey);
        if (lua_rawget(a_L, 1) != LUA_TNIL)
            lua_replace(a_L, 1);
        else
            lua_pop(a_L, 1);
    }
    lua_pushvalue(a_L, lua_upvalueindex(1));
    lua_insert(a_L, 1);
    lua_call(a_L, lua_gettop(a_L) - 1, LUA_MULTRET);
    return lua_gettop(a_L);
}

/// `object.key` for a key the script class does not hold: a member of the component, else nil.
int Forward(lua_State* a_L) {
    lua_settop(a_L, 2);
    lua_pushvalue(a_L, 2);
    switch (lua_rawget(a_L, lua_upvalueindex(kMembers))) {
        case LUA_TFUNCTION:
            lua_pushvalue(a_L, 2);
            if (lua_rawget(a_L, lua_upvalueindex(kWrappers)) == LUA_TFUNCTION)
                return 1;
            lua_pop(a_L, 1);
            lua_pushcclosure(a_L, &CallOnComponent, 1);
            lua_pushvalue(a_L, 2);
            lua_pushvalue(a_L, -2);
            lua_rawset(a_L, lua_upvalueindex(kWrappers));
            return 1;
        case LUA_TLIGHTUSERDATA:
            lua_pushstring(a_L, ScriptComponent::kComponentKey);
            lua_rawget(a_L, 1);
            lua_pushvalue(a_L, 2);
            lua_gettable(a_L, -2);
            return 1;
        default:
            lua_pushnil(a_L);
            return 1;
    }
}

/// `object.key = value`: a property of the component, else a field of the script object.
int ForwardAssign(lua_State* a_L) {
    lua_settop(a_L, 3);
    lua_pushvalue(a_L, 2);
    if (lua_rawget(a_L, lua_upvalueindex(kMembers)) == LUA_TLIGHTUSERDATA) {
        lua_pushstring(a_L, ScriptComponent::kComponentKey);
        lua_rawget(a_L, 1);
        lua_pushvalue(a_L, 2);
        lua_pushvalue(a_L, 3);
        lua_settable(a_L, -3);
        return 0;
    }
    lua_settop(a_L, 3);
    lua_rawset(a_L, 1);
    return 0;
}

bool AcceptsGameObject(const Object* a_object) {
    return dynamic_cast<const GameObject*>(a_object) != nullptr;
}
bool AcceptsComponent(const Object* a_object) {
    return dynamic_cast<const Component*>(a_object) != nullptr;
}
bool AcceptsScriptComponent(const Object* a_object) {
    return dynamic_cast<const ScriptComponent*>(a_object) != nullptr;
}

[[noreturn]] void FailField(lua_State* a_L, const std::string& a_class, const std::string& a_field,
                            const std::string& a_why) {
    luaL_error(a_L, "ScriptComponent.Class: %s.%s: %s", a_class.c_str(), a_field.c_str(), a_why.c_str());
    throw;  // not reached
}

ScriptField DeclaredField(lua_State* a_L, const std::string& a_class, const std::string& a_name, int a_value) {
    ScriptField field;
    field.name = a_name;
    switch (lua_type(a_L, a_value)) {
        case LUA_TBOOLEAN:
            field.shape.kind = EFieldKind::Bool;
            field.defaultValue = lua_toboolean(a_L, a_value) != 0;
            return field;
        case LUA_TNUMBER:
            if (lua_isinteger(a_L, a_value)) {
                field.shape.kind = EFieldKind::Long;
                field.defaultValue = static_cast<std::int64_t>(lua_tointeger(a_L, a_value));
            } else {
                field.shape.kind = EFieldKind::Double;
                field.defaultValue = static_cast<double>(lua_tonumber(a_L, a_value));
            }
            return field;
        case LUA_TSTRING:
            field.shape.kind = EFieldKind::String;
            field.defaultValue = std::string(lua_tostring(a_L, a_value), lua_rawlen(a_L, a_value));
            return field;
        case LUA_TTABLE: {
            field.shape.kind = EFieldKind::Object;
            field.defaultValue = FieldValue(Handle<Object>());
            if (const auto type = ScriptClasses::Of(a_L).FindByTable(a_L, a_value)) {
                field.shape.accepts = &AcceptsScriptComponent;
                field.scriptClass = type;
                return field;
            }
            const script::ClassInfo* bound = script::BoundClassAt(a_L, a_value);
            if (!bound || !bound->IsA(script::RegistryOf(a_L).Find<Object>()))
                FailField(a_L, a_class, a_name, "a table is no field kind; give a class of objects");
            if (*bound->type == typeid(GameObject)) {
                field.shape.accepts = &AcceptsGameObject;
            } else if (*bound->type != typeid(Object)) {
                field.shape.accepts = &AcceptsComponent;
                field.componentType = TypeRegistry::Get().Find(std::type_index(*bound->type));
            }
            field.shape.objectType = *bound->type;
            return field;
        }
        default:
            break;
    }
    try {
        field.defaultValue = ReadAnyFieldValue(a_L, a_value);
    } catch (const FieldError&) {
    }
    static const EFieldKind kValues[] = {EFieldKind::Vector2,    EFieldKind::Vector3, EFieldKind::Vector4,
                                         EFieldKind::Quaternion, EFieldKind::Color,   EFieldKind::Rect};
    for (const EFieldKind kind : kValues) {
        try {
            field.defaultValue = ReadFieldValue(a_L, a_value, FieldShape{kind});
            field.shape.kind = kind;
            return field;
        } catch (const FieldError&) {
        }
    }
    FailField(a_L, a_class, a_name, std::string("a ") + script::TypeAt(a_L, a_value) + " is no field kind");
}

/// Define(name, class table, base class table or nil, fields table)
int Define(lua_State* a_L) {
    const std::string name = luaL_checkstring(a_L, 1);
    luaL_checktype(a_L, 2, LUA_TTABLE);
    luaL_checktype(a_L, 4, LUA_TTABLE);
    std::shared_ptr<const ScriptClass> base;
    if (!lua_isnil(a_L, 3)) {
        base = ScriptClasses::Of(a_L).FindByTable(a_L, 3);
        if (!base)
            luaL_error(a_L, "ScriptComponent.Class: %s: the base is not a script component class", name.c_str());
    }
    std::vector<std::string> names;
    lua_pushnil(a_L);
    while (lua_next(a_L, 4)) {
        lua_pop(a_L, 1);
        if (lua_type(a_L, -1) != LUA_TSTRING)
            luaL_error(a_L, "ScriptComponent.Class: %s: field names are texts", name.c_str());
        names.emplace_back(lua_tostring(a_L, -1));
    }
    // Sorted, so that the description lists them alike in every run.
    std::sort(names.begin(), names.end());
    std::vector<ScriptField> fields;
    for (const std::string& field : names) {
        lua_getfield(a_L, 4, field.c_str());
        fields.push_back(DeclaredField(a_L, name, field, lua_gettop(a_L)));
        lua_pop(a_L, 1);
    }
    auto type = std::make_shared<ScriptClass>(name, ScriptValue(a_L, 2), base, std::move(fields));
    // Made now, while errors still reach the script that declares the class.
    type->GetTypeInfo();
    ScriptClasses::Of(a_L).Add(std::move(type));
    return 0;
}

constexpr const char* kClassChunk = R"lua(
local Define, forward, assign = ...
return function(name, fields, base)
  if fields ~= nil and type(fields) ~= "table" then error("ScriptComponent.Class: argument 2: a table of fields expected") end
  local class = {className = name, base = base}
  class.__index = function(self, key)
    local value = class[key]
    if value ~= nil then return value end
    return forward(self, key)
  end
  class.__newindex = assign
  class.__tostring = function() return name end
  setmetatable(class, {__index = base, __tostring = function() return "class " .. name end})
  Define(name, class, base, fields or {})
  return class
end
)lua";

}  // namespace

const script::ClassInfo* script::BoundClassAt(lua_State* a_L, int a_index) {
    if (lua_type(a_L, a_index) != LUA_TTABLE)
        return nullptr;
    const int index = lua_absindex(a_L, a_index);
    for (const script::ClassInfo& info : script::RegistryOf(a_L).Classes()) {
        lua_rawgeti(a_L, LUA_REGISTRYINDEX, info.table);
        const bool same = lua_rawequal(a_L, -1, index);
        lua_pop(a_L, 1);
        if (same)
            return &info;
    }
    return nullptr;
}

void BindScriptComponents(ScriptDomain& a_domain) {
    if (a_domain.Registry().Find<ScriptComponent>())
        return;
    a_domain.Class<Object>("Object");
    a_domain.Class<Component, Object>("Component");
    auto binder = a_domain.Class<ScriptComponent, Component>("ScriptComponent")
                      .Property("instance", [](const ScriptComponent& a_self) { return a_self.GetInstance(); })
                      .Property("className", [](const ScriptComponent& a_self) { return a_self.GetClass().GetName(); });
    lua_State* L = a_domain.State();
    const script::ClassInfo& info = binder.Info();
    if (luaL_loadbufferx(L, kClassChunk, std::strlen(kClassChunk), "=ScriptComponent", "t") != LUA_OK)
        throw std::logic_error(lua_tostring(L, -1));
    lua_pushcfunction(L, &Define);
    for (const lua_CFunction function : {&Forward, &ForwardAssign}) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, info.members);
        lua_newtable(L);
        lua_pushcclosure(L, function, 2);
    }
    if (lua_pcall(L, 3, 1, 0) != LUA_OK) {
        const std::string message = lua_tostring(L, -1);
        lua_pop(L, 1);
        throw std::logic_error(message);
    }
    const ScriptValue declare(L, -1);
    lua_pop(L, 1);
    binder.Static("Class", [declare](const std::string& a_name, std::optional<ScriptValue> a_fields,
                                     std::optional<ScriptValue> a_base) {
        lua_State* state = declare.MainState();
        if (!state)
            return ScriptValue();
        return script::CallScript<ScriptValue>(state, declare, a_name, a_fields.value_or(ScriptValue()),
                                               a_base.value_or(ScriptValue()));
    });
}

}  // namespace korvane
