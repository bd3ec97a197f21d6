#include "script/ScriptClass.h"

#include "engine/scene/Component.h"
#include "engine/scene/TypeRegistry.h"
#include "script/FieldConversion.h"
#include "script/ScriptComponent.h"
#include "script/ScriptDomain.h"

namespace korvane {

ScriptClass::ScriptClass(std::string a_name, ScriptValue a_table, std::shared_ptr<const ScriptClass> a_base,
                         std::vector<ScriptField> a_fields)
    : m_name(std::move(a_name)), m_table(std::move(a_table)), m_base(std::move(a_base)) {
    if (m_base)
        m_fields = m_base->m_fields;
    for (ScriptField& field : a_fields) {
        bool replaced = false;
        for (ScriptField& existing : m_fields)
            if (existing.name == field.name) {
                existing = field;
                replaced = true;
            }
        if (!replaced)
            m_fields.push_back(std::move(field));
    }
}

const ScriptField* ScriptClass::FindField(std::string_view a_name) const {
    for (const ScriptField& field : m_fields)
        if (field.name == a_name)
            return &field;
    return nullptr;
}

bool ScriptClass::IsA(const ScriptClass& a_other) const {
    for (const ScriptClass* type = this; type; type = type->m_base.get())
        if (type == &a_other)
            return true;
    return false;
}

const TypeInfo& ScriptClass::GetTypeInfo() const {
    if (m_type)
        return *m_type;
    TypeInfo::Definition definition;
    definition.name = m_name;
    definition.category = ETypeCategory::Component;
    definition.base = m_base ? &m_base->GetTypeInfo() : &TypeOf<Component>();
    definition.cppType = typeid(ScriptComponent);
    // Weak: the description belongs to the class, and a component made from it holds the class.
    std::weak_ptr<const ScriptClass> self = weak_from_this();
    definition.factory = [self]() -> std::unique_ptr<Object> {
        const auto type = self.lock();
        if (!type)
            throw FieldError("the script class is gone");
        return std::make_unique<ScriptComponent>(type);
    };
    definition.cast = [self](Object& a_object) -> void* {
        auto* component = dynamic_cast<ScriptComponent*>(&a_object);
        const auto type = self.lock();
        return component && type && component->GetClass().IsA(*type) ? component : nullptr;
    };
    const std::size_t own = m_base ? m_base->m_fields.size() : 0;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        // The base's fields come with the base's description.
        if (i < own && m_base->FindField(m_fields[i].name))
            continue;
        const ScriptField& declared = m_fields[i];
        FieldInfo field;
        field.name = declared.name;
        field.shape = declared.shape;
        const std::string name = declared.name;
        field.get = [name](const void* a_instance) {
            return static_cast<const ScriptComponent*>(a_instance)->GetField(name);
        };
        field.set = [name](void* a_instance, const FieldValue& a_value) {
            static_cast<ScriptComponent*>(a_instance)->SetField(name, a_value);
        };
        definition.fields.push_back(std::move(field));
    }
    m_type = std::make_unique<TypeInfo>(std::move(definition));
    return *m_type;
}

ScriptClasses& ScriptClasses::Of(lua_State* a_L) {
    return script::RegistryOf(a_L).Service<ScriptClasses>();
}

void ScriptClasses::Add(std::shared_ptr<const ScriptClass> a_class) {
    m_byName[a_class->GetName()] = std::move(a_class);
}

std::shared_ptr<const ScriptClass> ScriptClasses::Find(std::string_view a_name) const {
    const auto found = m_byName.find(a_name);
    return found == m_byName.end() ? nullptr : found->second;
}

std::shared_ptr<const ScriptClass> ScriptClasses::FindByTable(lua_State* a_L, int a_index) const {
    if (lua_type(a_L, a_index) != LUA_TTABLE)
        return nullptr;
    const int index = lua_absindex(a_L, a_index);
    lua_pushliteral(a_L, "className");
    lua_rawget(a_L, index);
    std::shared_ptr<const ScriptClass> found;
    if (lua_type(a_L, -1) == LUA_TSTRING)
        found = Find(lua_tostring(a_L, -1));
    lua_pop(a_L, 1);
    if (!found)
        return nullptr;
    found->GetTable().Push(a_L);
    const bool same = lua_rawequal(a_L, -1, index);
    lua_pop(a_L, 1);
    return same ? found : nullptr;
}

}  // namespace korvane
