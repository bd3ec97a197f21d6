#include "script/ScriptComponent.h"

#include "script/FieldConversion.h"
#include "script/ScriptDomain.h"
#include "script/ScriptError.h"

namespace korvane {
namespace {

int CallWith(lua_State* a_L) {
    // (function, instance, [argument], pusher, argument pointer)
    auto push = reinterpret_cast<void (*)(lua_State*, const void*)>(lua_touserdata(a_L, 3));
    const void* argument = lua_touserdata(a_L, 4);
    lua_settop(a_L, 2);
    int count = 1;
    if (push) {
        std::string failure;
        try {
            push(a_L, argument);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!failure.empty())
            luaL_error(a_L, "%s", failure.c_str());
        ++count;
    }
    lua_call(a_L, count, 0);
    return 0;
}

}  // namespace

ScriptComponent::ScriptComponent(std::shared_ptr<const ScriptClass> a_class) : m_class(std::move(a_class)) {
    lua_State* L = m_class->GetTable().MainState();
    if (!L)
        throw FieldError("cannot make a " + m_class->GetName() + ": the script domain is closed");
    luaL_checkstack(L, 4, "script component");
    lua_createtable(L, 0, static_cast<int>(m_class->GetFields().size()) + 1);
    for (const ScriptField& field : m_class->GetFields()) {
        PushFieldValue(L, field.defaultValue);
        lua_setfield(L, -2, field.name.c_str());
    }
    script::PushHandle(L, this);
    lua_setfield(L, -2, kComponentKey);
    m_class->GetTable().Push(L);
    lua_setmetatable(L, -2);
    m_instance = ScriptValue(L, -1);
    lua_pop(L, 1);
}

ScriptComponent::~ScriptComponent() = default;

FieldValue ScriptComponent::GetField(std::string_view a_name) const {
    const ScriptField* field = m_class->FindField(a_name);
    if (!field)
        throw FieldError(m_class->GetName() + " has no field " + std::string(a_name));
    lua_State* L = m_instance.MainState();
    if (!L)
        return field->defaultValue;
    m_instance.Push(L);
    lua_pushlstring(L, field->name.data(), field->name.size());
    lua_rawget(L, -2);
    try {
        FieldValue value = ReadFieldValue(L, -1, field->shape);
        lua_pop(L, 2);
        return value;
    } catch (const FieldError& error) {
        lua_pop(L, 2);
        throw FieldError(m_class->GetName() + "." + field->name + ": " + error.what());
    }
}

void ScriptComponent::SetField(std::string_view a_name, const FieldValue& a_value) {
    const ScriptField* field = m_class->FindField(a_name);
    if (!field)
        throw FieldError(m_class->GetName() + " has no field " + std::string(a_name));
    if (const auto wanted = field->scriptClass.lock()) {
        auto* other = dynamic_cast<ScriptComponent*>(a_value.AsObject());
        if (a_value.AsObject() && (!other || !other->GetClass().IsA(*wanted)))
            throw FieldError("expected a " + wanted->GetName());
    }
    if (field->componentType && a_value.AsObject()) {
        const TypeInfo* type = a_value.AsObject()->GetTypeInfo();
        if (!type || !type->IsA(*field->componentType))
            throw FieldError("expected a " + field->componentType->GetName());
    }
    lua_State* L = m_instance.MainState();
    if (!L)
        return;
    m_instance.Push(L);
    PushFieldValue(L, a_value);
    // Checked against the shape on the way, so a template's text cannot land in a number field.
    try {
        ReadFieldValue(L, -1, field->shape);
    } catch (...) {
        lua_pop(L, 2);
        throw;
    }
    lua_setfield(L, -2, field->name.c_str());
    lua_pop(L, 1);
}

bool ScriptComponent::PushMethod(lua_State* a_L, std::string_view a_name) const {
    luaL_checkstack(a_L, 3, "script method");
    m_instance.Push(a_L);
    lua_pushlstring(a_L, a_name.data(), a_name.size());
    lua_rawget(a_L, -2);
    lua_remove(a_L, -2);
    if (lua_isfunction(a_L, -1))
        return true;
    lua_pop(a_L, 1);
    for (const ScriptClass* type = m_class.get(); type; type = type->GetBase()) {
        type->GetTable().Push(a_L);
        lua_pushlstring(a_L, a_name.data(), a_name.size());
        lua_rawget(a_L, -2);
        lua_remove(a_L, -2);
        if (lua_isfunction(a_L, -1))
            return true;
        lua_pop(a_L, 1);
    }
    return false;
}

bool ScriptComponent::Call(std::string_view a_name, void (*a_pushArgument)(lua_State*, const void*),
                           const void* a_argument) {
    lua_State* L = m_instance.MainState();
    if (!L)
        return false;
    const int base = lua_gettop(L);
    if (!PushMethod(L, a_name))
        return false;
    // The handler and body go below the method, so the call is protected and the error keeps the
    // script's traceback.
    lua_pushcfunction(L, &script::MessageHandler);
    lua_insert(L, base + 1);
    lua_pushcfunction(L, &CallWith);
    lua_insert(L, base + 2);
    m_instance.Push(L);
    lua_pushlightuserdata(L, reinterpret_cast<void*>(a_pushArgument));
    lua_pushlightuserdata(L, const_cast<void*>(a_argument));
    if (lua_pcall(L, 4, 0, base + 1) != LUA_OK) {
        ScriptError error = script::MakeError(L, -1);
        lua_settop(L, base);
        throw error;
    }
    lua_settop(L, base);
    return true;
}

bool ScriptComponent::ReceiveMessage(std::string_view a_name, const FieldValue& a_argument) {
    if (a_argument.IsNull())
        return Call(a_name);
    return Call(
        a_name,
        [](lua_State* a_L, const void* a_value) { PushFieldValue(a_L, *static_cast<const FieldValue*>(a_value)); },
        &a_argument);
}

void ScriptComponent::Awake() {
    Call("Awake");
}
void ScriptComponent::OnEnable() {
    Call("OnEnable");
}
void ScriptComponent::Start() {
    Call("Start");
}
void ScriptComponent::FixedUpdate() {
    Call("FixedUpdate");
}
void ScriptComponent::Update() {
    Call("Update");
}
void ScriptComponent::LateUpdate() {
    Call("LateUpdate");
}
void ScriptComponent::OnDisable() {
    Call("OnDisable");
}
void ScriptComponent::OnDestroy() {
    Call("OnDestroy");
}
void ScriptComponent::OnApplicationPause(bool a_paused) {
    Call(
        "OnApplicationPause",
        [](lua_State* a_L, const void* a_value) { lua_pushboolean(a_L, *static_cast<const bool*>(a_value)); },
        &a_paused);
}

}  // namespace korvane
