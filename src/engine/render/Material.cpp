/*
 * Looks up shader inputs in two layers: the material's own properties first, then the defaults of
 * its shader. The setters write to the first layer alone, so changing a material leaves the shader
 * it shares with others as it was.
 */
#include "engine/render/Material.h"

namespace korvane {

Material::Material(std::shared_ptr<Shader> a_shader) {
    SetShader(std::move(a_shader));
}

// Textures are shared with the copy, since the property map holds shared pointers. A field added
// to the class must be copied here too.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(m_shader);
    copy->SetName(GetName());
    copy->m_properties = m_properties;
    copy->m_keywords = m_keywords;
    copy->m_nRenderQueue = m_nRenderQueue;
    copy->m_blend = m_blend;
    copy->m_cull = m_cull;
    return copy;
}

// The getters use `m_shader` without a check, so null is replaced here.
void Material::SetShader(std::shared_ptr<Shader> a_shader) {
    m_shader = a_shader ? std::move(a_shader) : Shader::Find("Standard");
}

// Takes `x` whatever the kind: a colour (0.2, 0.5, 1, 1) reads as 0.2.
float Material::GetFloat(std::string_view a_name) const {
    if (const PropertyValue* value = m_properties.Find(a_name))
        return value->value.x;
    return m_shader->GetDefaults().GetFloat(a_name, 0.0f);
}

glm::vec4 Material::GetColor(std::string_view a_name) const {
    if (const PropertyValue* value = m_properties.Find(a_name); value && value->type != EPropertyType::Texture)
        return value->value;
    return m_shader->GetDefaults().GetVector(a_name, glm::vec4(0.0f));
}

glm::vec4 Material::GetVector(std::string_view a_name) const {
    return GetColor(a_name);
}

// A texture set to null falls through to the shader's default.
std::shared_ptr<Texture> Material::GetTexture(std::string_view a_name) const {
    if (auto texture = m_properties.GetTexture(a_name))
        return texture;
    return m_shader->GetDefaults().GetTexture(a_name);
}

bool Material::HasProperty(std::string_view a_name) const {
    return m_properties.Has(a_name) || m_shader->GetDefaults().Has(a_name);
}

void Material::EnableKeyword(std::string_view a_keyword) {
    m_keywords.emplace(a_keyword);
}

void Material::DisableKeyword(std::string_view a_keyword) {
    if (const auto found = m_keywords.find(a_keyword); found != m_keywords.end())
        m_keywords.erase(found);
}

bool Material::IsKeywordEnabled(std::string_view a_keyword) const {
    return m_keywords.contains(a_keyword);
}

}  // namespace korvane
