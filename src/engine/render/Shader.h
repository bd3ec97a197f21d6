#pragma once

#include "engine/render/PropertySet.h"
#include "engine/scene/Object.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {

/// A shader that does not compile or link on this device; the message names it and its keywords.
class ShaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class EBlendMode {
    /// Written over what is there; `_Transparency` below 1 thins the surface out by dithering.
    Opaque,
    /// Mixed by alpha; drawn after the opaque, back to front.
    Alpha,
    /// Added to what is there; drawn with the alpha-blended.
    Additive,
};

/// The render queue from which materials count as transparent: drawn after the rest, back to front.
inline constexpr int kTransparentQueue = 2500;

struct ShaderDesc {
    std::string name;
    /// GLSL ES 3.00 bodies without the `#version` line, which is added with one `#define` per keyword.
    std::string vertexSource;
    std::string fragmentSource;
    /// The properties the shader reads, with the values a material starts from.
    PropertySet defaults;
    EBlendMode blend = EBlendMode::Opaque;
    int renderQueue = 2000;
    /// Defined in every variant.
    std::vector<std::string> defines;
};

/// One compiled variant: a program and where its inputs are.
struct ShaderProgram {
    struct Uniform {
        std::string name;
        unsigned int type = 0;
        int location = -1;
        /// The texture unit of a sampler, -1 for other kinds.
        int unit = -1;
    };

    unsigned int program = 0;
    /// The inputs that materials and blocks set, by their property names.
    std::vector<Uniform> properties;
    int viewProjection = -1;
    int cameraRight = -1;
    int cameraUp = -1;
    int time = -1;
    int lightDirection = -1;
    int lightColor = -1;
    int ambient = -1;
    int blended = -1;
    int useLightmap = -1;
    int lightmapScaleOffset = -1;
    int useLightmapDirection = -1;
    int bones = -1;
    int lightmapUnit = -1;
    int lightmapDirectionUnit = -1;
};

/// A program with keyword variants, compiled on first use of each keyword set.
class Shader : public Object {
public:
    explicit Shader(ShaderDesc a_desc);
    ~Shader() override;

    /// The built-in shaders: "Standard" (lit), "Unlit", "Transparent" (lit, alpha-blended), "Additive"
    /// (unlit, added), "Sprite" (unlit, alpha-blended, vertex colours), "UI" (the same, what canvases draw
    /// with), "BakedAnimation" (lit, vertices from an animation texture) and "Particle" (as "Sprite", quads
    /// turned to face the camera). Null for any other name.
    static std::shared_ptr<Shader> Find(std::string_view a_name);

    /// Throws `ShaderError` when the variant cannot be built.
    const ShaderProgram& GetProgram(const std::set<std::string, std::less<>>& a_keywords) const;

    const PropertySet& GetDefaults() const { return m_desc.defaults; }
    EBlendMode GetBlendMode() const { return m_desc.blend; }
    int GetRenderQueue() const { return m_desc.renderQueue; }

private:
    void Release() const;

    ShaderDesc m_desc;
    mutable std::map<std::string, ShaderProgram> m_variants;
    // Programs belong to the context they were built in; a new context builds them again.
    mutable unsigned int m_contextSerial = 0;
};

}  // namespace korvane
