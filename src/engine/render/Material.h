#pragma once

#include "engine/render/PropertySet.h"
#include "engine/render/Shader.h"
#include "engine/scene/Object.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace korvane {

enum class ECullMode { Off, Back, Front };

/// A shader with values for its properties and a set of keywords. Renderers that share a material
/// all change when it changes; a property block changes one renderer alone.
class Material : public Object {
public:
    /// Without a shader the material uses "Standard".
    explicit Material(std::shared_ptr<Shader> a_shader = nullptr);

    /// A separate material with the same shader, values, keywords and settings.
    std::shared_ptr<Material> Clone() const;

    const std::shared_ptr<Shader>& GetShader() const { return m_shader; }
    void SetShader(std::shared_ptr<Shader> a_shader);

    PropertySet& GetProperties() { return m_properties; }
    const PropertySet& GetProperties() const { return m_properties; }
    void SetFloat(std::string_view a_name, float a_value) { m_properties.SetFloat(a_name, a_value); }
    void SetInt(std::string_view a_name, int a_value) { m_properties.SetInt(a_name, a_value); }
    void SetColor(std::string_view a_name, glm::vec4 a_color) { m_properties.SetColor(a_name, a_color); }
    void SetVector(std::string_view a_name, glm::vec4 a_vector) { m_properties.SetVector(a_name, a_vector); }
    void SetTexture(std::string_view a_name, std::shared_ptr<Texture> a_texture) {
        m_properties.SetTexture(a_name, std::move(a_texture));
    }
    /// The material's value, else the shader's default, else 0.
    float GetFloat(std::string_view a_name) const;
    int GetInt(std::string_view a_name) const { return static_cast<int>(GetFloat(a_name)); }
    glm::vec4 GetColor(std::string_view a_name) const;
    glm::vec4 GetVector(std::string_view a_name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view a_name) const;
    /// True when the material or its shader knows the name.
    bool HasProperty(std::string_view a_name) const;

    std::shared_ptr<Texture> GetMainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> a_texture) { SetTexture("_MainTex", std::move(a_texture)); }
    glm::vec4 GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(glm::vec4 a_color) { SetColor("_Color", a_color); }

    void EnableKeyword(std::string_view a_keyword);
    void DisableKeyword(std::string_view a_keyword);
    bool IsKeywordEnabled(std::string_view a_keyword) const;
    const std::set<std::string, std::less<>>& GetKeywords() const { return m_keywords; }

    /// The queue it draws in: the shader's unless set. From `kTransparentQueue` on it is sorted back to front.
    int GetRenderQueue() const { return m_nRenderQueue >= 0 ? m_nRenderQueue : m_shader->GetRenderQueue(); }
    /// -1 goes back to the shader's queue.
    void SetRenderQueue(int a_queue) { m_nRenderQueue = a_queue; }
    EBlendMode GetBlendMode() const { return m_blend ? *m_blend : m_shader->GetBlendMode(); }
    void SetBlendMode(EBlendMode a_mode) { m_blend = a_mode; }
    ECullMode GetCullMode() const { return m_cull; }
    void SetCullMode(ECullMode a_mode) { m_cull = a_mode; }

private:
    std::shared_ptr<Shader> m_shader;
    PropertySet m_properties;
    std::set<std::string, std::less<>> m_keywords;
    int m_nRenderQueue = -1;
    std::optional<EBlendMode> m_blend;
    ECullMode m_cull = ECullMode::Back;
};

}  // namespace korvane
