/*
 * Builds shader variants on demand and caches them by keyword set. GetProgram drops unusable
 * keywords, looks up the rest, and on a miss compiles both stages, links them and records where
 * the uniforms are. The cache belongs to one GL context: a changed context serial empties it, and
 * programs are built again as they are asked for. A failed compile or link throws ShaderError
 * after deleting the GL objects made for it, so a broken variant is not cached and the next
 * request tries again.
 */
#include "engine/render/Shader.h"

#include "engine/platform/DriverLeakScope.h"
#include "engine/render/Gl.h"
#include "engine/render/GpuResources.h"

#include <vector>

namespace korvane {
namespace {

// Returns a shader that the caller must delete. On failure it deletes its own shader before
// throwing, so the caller only has to clean up earlier ones.
GLuint Compile(GLenum a_stage, const std::string& a_source, const std::string& a_what) {
    const GLuint shader = glCreateShader(a_stage);
    const char* text = a_source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one character, so the buffer is never empty when the driver reports no log.
        // Reading it back through c_str drops the terminating zero.
        std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw ShaderError(a_what + (a_stage == GL_VERTEX_SHADER ? ": vertex stage: " : ": fragment stage: ") +
                          log.c_str());
    }
    return shader;
}

std::string Preamble(const std::vector<std::string>& a_defines, const std::set<std::string, std::less<>>& a_keywords) {
    // GLSL ES wants the version on the very first line, so this text has to precede the shader
    // source.
    std::string text = "#version 300 es\n";
    for (const std::string& define : a_defines)
        text += "#define " + define + " 1\n";
    for (const std::string& keyword : a_keywords)
        text += "#define " + keyword + " 1\n";
    return text;
}

// Accepts what can stand as a macro name after #define: "FOG_2" passes, while "2D", "a-b" and the
// empty string do not.
bool IsKeywordName(const std::string& a_keyword) {
    if (a_keyword.empty() || std::isdigit(static_cast<unsigned char>(a_keyword[0])))
        return false;
    for (const char c : a_keyword)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    return true;
}

}  // namespace

Shader::Shader(ShaderDesc a_desc) : m_desc(std::move(a_desc)) {
    SetName(m_desc.name);
}

Shader::~Shader() {
    Release();
}

void Shader::Release() const {
    // A program name means something only in the context that made it. In another context the same
    // number could belong to a different program, so there the names are just forgotten.
    if (IsGlContextCurrent() && GetGlContextSerial() == m_contextSerial)
        for (const auto& [key, variant] : m_variants)
            glDeleteProgram(variant.program);
    GpuResources::Freed(EGpuResource::Program, static_cast<int>(m_variants.size()));
    m_variants.clear();
}

const ShaderProgram& Shader::GetProgram(const std::set<std::string, std::less<>>& a_keywords) const {
    if (GetGlContextSerial() != m_contextSerial) {
        // The programs belonged to the old context and went with it.
        GpuResources::Freed(EGpuResource::Program, static_cast<int>(m_variants.size()));
        m_variants.clear();
        m_contextSerial = GetGlContextSerial();
    }
    // The set is sorted, so the same keywords give the same key in whatever order they were added:
    // B and A become "A B ". Rejected names are left out, so they do not create a variant of their
    // own.
    std::string key;
    for (const std::string& keyword : a_keywords)
        if (IsKeywordName(keyword))
            key += keyword + " ";
    if (const auto found = m_variants.find(key); found != m_variants.end())
        return found->second;

    std::set<std::string, std::less<>> keywords;
    for (const std::string& keyword : a_keywords)
        if (IsKeywordName(keyword))
            keywords.insert(keyword);
    const std::string what = "shader \"" + m_desc.name + "\"" + (key.empty() ? "" : " with " + key);
    const std::string preamble = Preamble(m_desc.defines, keywords);
    const DriverLeakScope driverLeaks;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, preamble + m_desc.vertexSource, what);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, preamble + m_desc.fragmentSource, what);
    } catch (...) {
        // Compile has already deleted the failed fragment shader; only the vertex shader is left
        // to free.
        glDeleteShader(vertex);
        throw;
    }
    ShaderProgram result;
    result.program = glCreateProgram();
    GpuResources::Made(EGpuResource::Program);
    glAttachShader(result.program, vertex);
    glAttachShader(result.program, fragment);
    glLinkProgram(result.program);
    // An attached shader is only marked for deletion here and goes away with the program, so the
    // finished program is unaffected and the failure path below need not handle the stages.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(result.program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(result.program, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(result.program, length, nullptr, log.data());
        glDeleteProgram(result.program);
        GpuResources::Freed(EGpuResource::Program);
        throw ShaderError(what + ": link: " + log.c_str());
    }

    // glUniform1i writes to the program in use, so this one has to be current before the samplers
    // get their units.
    glUseProgram(result.program);
    GLint count = 0;
    glGetProgramiv(result.program, GL_ACTIVE_UNIFORMS, &count);
    // Counts samplers only, giving each its own texture unit. If the uniforms come as a sampler, a
    // colour and another sampler, the samplers get units 0 and 1 and the colour is stored with
    // unit -1.
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(result.program, static_cast<GLuint>(i), sizeof name, &length, &size, &type, name);
        const std::string uniformName(name, static_cast<size_t>(length));
        const GLint location = glGetUniformLocation(result.program, name);
        const bool sampler = type == GL_SAMPLER_2D;
        // The unit is written once, when the program is built; drawing code then has to bind each
        // texture to the unit recorded here.
        if (sampler)
            glUniform1i(location, unit);
        // Names starting with "u_" are reserved for engine inputs and go into fixed fields; the
        // others become properties. An unlisted "u_" name is recorded nowhere. Fields whose
        // uniform is not active keep -1.
        if (uniformName.starts_with("u_")) {
            if (uniformName == "u_viewProjection")
                result.viewProjection = location;
            else if (uniformName == "u_cameraRight")
                result.cameraRight = location;
            else if (uniformName == "u_cameraUp")
                result.cameraUp = location;
            else if (uniformName == "u_time")
                result.time = location;
            else if (uniformName == "u_lightDirection")
                result.lightDirection = location;
            else if (uniformName == "u_lightColor")
                result.lightColor = location;
            else if (uniformName == "u_ambient")
                result.ambient = location;
            else if (uniformName == "u_blended")
                result.blended = location;
            else if (uniformName == "u_useLightmap")
                result.useLightmap = location;
            else if (uniformName == "u_lightmapScaleOffset")
                result.lightmapScaleOffset = location;
            else if (uniformName == "u_bones[0]")
                result.bones = location;
            else if (uniformName == "u_lightmap")
                result.lightmapUnit = unit;
            else if (uniformName == "u_useLightmapDirection")
                result.useLightmapDirection = location;
            else if (uniformName == "u_lightmapDirection")
                result.lightmapDirectionUnit = unit;
        } else {
            result.properties.push_back({uniformName, type, location, sampler ? unit : -1});
        }
        if (sampler)
            ++unit;
    }
    // Map entries do not move when others are added, so the reference stays valid until a context
    // change or Release empties the cache.
    return m_variants.emplace(key, std::move(result)).first->second;
}

}  // namespace korvane
