/*
 * Stores each input under its name together with its kind, and the typed getters compare that kind
 * before handing out a value. Setting a name replaces the whole entry, kind included, so a name
 * has one kind at a time.
 */
#include "engine/render/PropertySet.h"

namespace korvane {

// Looks up by view first, so a string is built only for a new name.
void PropertySet::Set(std::string_view a_name, PropertyValue a_value) {
    if (const auto found = m_values.find(a_name); found != m_values.end())
        found->second = std::move(a_value);
    else
        m_values.emplace(std::string(a_name), std::move(a_value));
}

void PropertySet::SetFloat(std::string_view a_name, float a_value) {
    Set(a_name, {EPropertyType::Float, glm::vec4(a_value, 0.0f, 0.0f, 0.0f), nullptr});
}

void PropertySet::SetColor(std::string_view a_name, glm::vec4 a_color) {
    Set(a_name, {EPropertyType::Color, a_color, nullptr});
}

void PropertySet::SetVector(std::string_view a_name, glm::vec4 a_vector) {
    Set(a_name, {EPropertyType::Vector, a_vector, nullptr});
}

void PropertySet::SetTexture(std::string_view a_name, std::shared_ptr<Texture> a_texture) {
    Set(a_name, {EPropertyType::Texture, glm::vec4(0.0f), std::move(a_texture)});
}

// The pointer stays valid while other names are added, but not after `Clear`.
const PropertyValue* PropertySet::Find(std::string_view a_name) const {
    const auto found = m_values.find(a_name);
    return found == m_values.end() ? nullptr : &found->second;
}

float PropertySet::GetFloat(std::string_view a_name, float a_fallback) const {
    const PropertyValue* value = Find(a_name);
    return value && value->type == EPropertyType::Float ? value->value.x : a_fallback;
}

glm::vec4 PropertySet::GetColor(std::string_view a_name, glm::vec4 a_fallback) const {
    const PropertyValue* value = Find(a_name);
    return value && value->type == EPropertyType::Color ? value->value : a_fallback;
}

// Takes any kind but a texture, unlike `GetColor`: a float 2 reads as (2, 0, 0, 0).
glm::vec4 PropertySet::GetVector(std::string_view a_name, glm::vec4 a_fallback) const {
    const PropertyValue* value = Find(a_name);
    return value && value->type != EPropertyType::Texture ? value->value : a_fallback;
}

// Null means unset, of another kind, or set to null.
std::shared_ptr<Texture> PropertySet::GetTexture(std::string_view a_name) const {
    const PropertyValue* value = Find(a_name);
    return value && value->type == EPropertyType::Texture ? value->texture : nullptr;
}

}  // namespace korvane
