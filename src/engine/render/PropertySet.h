#pragma once

#include "engine/render/Texture.h"

#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace korvane {

enum class EPropertyType { Float, Color, Vector, Texture };

struct PropertyValue {
    EPropertyType type = EPropertyType::Float;
    /// A float is in `x`; a colour is linear RGBA.
    glm::vec4 value{0.0f};
    std::shared_ptr<Texture> texture;
};

/// Named shader inputs, shared by materials and property blocks. Setting a name again replaces its value.
class PropertySet {
public:
    void SetFloat(std::string_view a_name, float a_value);
    void SetInt(std::string_view a_name, int a_value) { SetFloat(a_name, static_cast<float>(a_value)); }
    void SetColor(std::string_view a_name, glm::vec4 a_color);
    void SetVector(std::string_view a_name, glm::vec4 a_vector);
    void SetTexture(std::string_view a_name, std::shared_ptr<Texture> a_texture);

    /// The value, or `a_fallback` when the name is unset or of another kind.
    float GetFloat(std::string_view a_name, float a_fallback = 0.0f) const;
    glm::vec4 GetColor(std::string_view a_name, glm::vec4 a_fallback = glm::vec4(0.0f)) const;
    glm::vec4 GetVector(std::string_view a_name, glm::vec4 a_fallback = glm::vec4(0.0f)) const;
    std::shared_ptr<Texture> GetTexture(std::string_view a_name) const;

    const PropertyValue* Find(std::string_view a_name) const;
    bool Has(std::string_view a_name) const { return Find(a_name) != nullptr; }
    bool IsEmpty() const { return m_values.empty(); }
    void Clear() { m_values.clear(); }
    const std::map<std::string, PropertyValue, std::less<>>& GetAll() const { return m_values; }

private:
    void Set(std::string_view a_name, PropertyValue a_value);

    std::map<std::string, PropertyValue, std::less<>> m_values;
};

/// Values that override a renderer's materials for that renderer alone, without copying the materials.
class MaterialPropertyBlock : public PropertySet {};

}  // namespace korvane
