/*
 * Merges a type's definition with its base's description and serves lookups and field access from
 * the result. Inherited entries are copied at construction, so the base must be complete by then
 * and lookups need no walk up the chain. Access by name finds the field, has the field's owner
 * cast the object, and passes that pointer to the field's closure.
 */
#include "engine/scene/TypeInfo.h"

namespace korvane {

std::optional<std::int64_t> EnumInfo::Find(std::string_view a_name) const {
    for (const auto& [name, value] : values)
        if (name == a_name)
            return value;
    return std::nullopt;
}

// When two names share a value, the first listed wins.
const std::string* EnumInfo::NameOf(std::int64_t a_value) const {
    for (const auto& [name, value] : values)
        if (value == a_value)
            return &name;
    return nullptr;
}

TypeInfo::TypeInfo(Definition a_definition)
    : m_name(std::move(a_definition.name)),
      m_category(a_definition.category),
      m_base(a_definition.base),
      m_cppType(a_definition.cppType),
      m_factory(std::move(a_definition.factory)),
      m_cast(std::move(a_definition.cast)) {
    if (m_base) {
        // Copied fields keep the base as owner, since their closures expect the base's pointer.
        m_fields = m_base->m_fields;
        m_methods = m_base->m_methods;
        m_executionOrder = m_base->m_executionOrder;
    }
    // Fields store this object's address, so a description must stay where it was constructed.
    for (FieldInfo& field : a_definition.fields)
        field.owner = this;
    // A field or method named again in a derived type replaces the base's, in the base's place.
    for (FieldInfo& field : a_definition.fields) {
        bool replaced = false;
        for (FieldInfo& existing : m_fields)
            if (existing.name == field.name) {
                // The owner changes too. Base fields a, b and derived fields b, c give a, b, c,
                // with b now owned by the derived type.
                existing = field;
                replaced = true;
            }
        if (!replaced)
            m_fields.push_back(std::move(field));
    }
    for (auto& method : a_definition.methods) {
        bool replaced = false;
        for (auto& existing : m_methods)
            if (existing.first == method.first) {
                existing.second = method.second;
                replaced = true;
            }
        if (!replaced)
            m_methods.push_back(std::move(method));
    }
    if (a_definition.executionOrder)
        m_executionOrder = *a_definition.executionOrder;
}

const FieldInfo* TypeInfo::FindField(std::string_view a_name) const {
    for (const FieldInfo& field : m_fields)
        if (field.name == a_name)
            return &field;
    return nullptr;
}

// Compares addresses, not names.
bool TypeInfo::IsA(const TypeInfo& a_other) const {
    for (const TypeInfo* type = this; type; type = type->m_base)
        if (type == &a_other)
            return true;
    return false;
}

std::unique_ptr<Object> TypeInfo::Create() const {
    if (!m_factory)
        throw FieldError("type " + m_name + " cannot be created by name");
    return m_factory();
}

// Also null for descriptions without a cast function, such as plain structs.
void* TypeInfo::Cast(Object& a_object) const {
    return m_cast ? m_cast(a_object) : nullptr;
}

FieldValue TypeInfo::GetField(const Object& a_object, const FieldInfo& a_field) const {
    // Cast by the owner, not by this type: an inherited field's closure needs the base's pointer.
    const void* instance = a_field.owner->Cast(a_object);
    if (!instance)
        throw FieldError("object is not a " + a_field.owner->m_name);
    return a_field.get(instance);
}

void TypeInfo::SetField(Object& a_object, const FieldInfo& a_field, const FieldValue& a_value) const {
    void* instance = a_field.owner->Cast(a_object);
    if (!instance)
        throw FieldError("object is not a " + a_field.owner->m_name);
    try {
        a_field.set(instance, a_value);
    } catch (const FieldError& error) {
        // Prefixes the most derived type used for the call, not the owner, giving for example
        // "Name.field: value 300 is out of range". Other exception types pass through unchanged.
        throw FieldError(m_name + "." + a_field.name + ": " + error.what());
    }
}

FieldValue TypeInfo::Get(const Object& a_object, std::string_view a_field) const {
    const FieldInfo* field = FindField(a_field);
    if (!field)
        throw FieldError(m_name + " has no field " + std::string(a_field));
    return GetField(a_object, *field);
}

void TypeInfo::Set(Object& a_object, std::string_view a_field, const FieldValue& a_value) const {
    const FieldInfo* field = FindField(a_field);
    if (!field)
        throw FieldError(m_name + " has no field " + std::string(a_field));
    SetField(a_object, *field, a_value);
}

// The pointer refers into this description's own table.
const TypeInfo::Method* TypeInfo::FindMethod(std::string_view a_name) const {
    for (const auto& [name, method] : m_methods)
        if (name == a_name)
            return &method;
    return nullptr;
}

}  // namespace korvane
