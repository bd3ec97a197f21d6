/*
 * Keeps one table of type descriptions for the whole program and finds them by name or by C++
 * type; enumerations have the same two lookups. Add takes ownership of a description, and the maps
 * hold plain pointers to it, so a result stays valid as long as the registry. ReadStruct and
 * WriteStruct use a description to turn an instance into named values and back.
 */
#include "engine/scene/TypeRegistry.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Director.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Transform.h"

namespace korvane {

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    // The engine's own types are known by name from the start; the flag comes first because
    // registering them asks for the registry again.
    if (!registry.m_seeded) {
        registry.m_seeded = true;
        registry.Register<Component>();
        registry.Register<Transform>();
        registry.Register<AudioSource>();
        registry.Register<PlayableDirector>();
        registry.Register<Animator>();
    }
    return registry;
}

const TypeInfo& TypeRegistry::Add(TypeInfo::Definition a_definition) {
    // Checked before anything is stored, so a refused name leaves the registry as it was.
    if (m_byName.contains(a_definition.name))
        throw FieldError("type " + a_definition.name + " is described twice");
    // Copied out first, because the next line moves the definition away.
    const std::type_index cppType = a_definition.cppType;
    auto type = std::make_unique<TypeInfo>(std::move(a_definition));
    const TypeInfo& result = *type;
    m_byName[result.GetName()] = &result;
    // `typeid(void)` marks a type with no C++ type of its own. It is found by name only; otherwise
    // all such types would share one key.
    if (cppType != typeid(void))
        m_byCppType[cppType] = &result;
    m_types.push_back(std::move(type));
    return result;
}

const TypeInfo* TypeRegistry::Find(std::string_view a_name) const {
    const auto found = m_byName.find(a_name);
    return found == m_byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index a_type) const {
    const auto found = m_byCppType.find(a_type);
    return found == m_byCppType.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::FindOf(const Object& a_object) const {
    return a_object.GetTypeInfo();
}

const EnumInfo* FindEnumInfo(std::type_index a_type) {
    return TypeRegistry::Get().FindEnum(a_type);
}

FieldValue ReadStruct(const TypeInfo& a_type, const void* a_instance) {
    FieldStruct result;
    for (const FieldInfo& field : a_type.GetFields())
        result.fields.emplace_back(field.name, field.get(a_instance));
    return result;
}

// Fields that the value does not mention keep what they hold. A throw part-way leaves the fields
// before it already written.
void WriteStruct(const TypeInfo& a_type, void* a_instance, const FieldValue& a_value) {
    for (const auto& [name, value] : a_value.AsStruct().fields) {
        const FieldInfo* field = a_type.FindField(name);
        if (!field)
            throw FieldError(a_type.GetName() + " has no field " + name);
        try {
            field->set(a_instance, value);
        } catch (const FieldError& error) {
            // Puts the field in front of the message: a failure "bad number" in field `x` becomes
            // "x: bad number".
            throw FieldError(name + ": " + error.what());
        }
    }
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index a_type) const {
    const auto found = m_enumsByCppType.find(a_type);
    return found == m_enumsByCppType.end() ? nullptr : found->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::string_view a_name) const {
    const auto found = m_enumsByName.find(a_name);
    return found == m_enumsByName.end() ? nullptr : found->second;
}

}  // namespace korvane
