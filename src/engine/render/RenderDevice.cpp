/*
 * Turns lists of draw items and canvas commands into OpenGL ES calls, one camera and target at a
 * time. Both drawing paths first bind the target and its viewport, then for each draw pick a
 * shader program by keywords, send the camera and light values, and send the program's own
 * properties. Scene items are filtered and sorted before they are drawn, while canvas commands
 * keep their order and use the stencil for masks. Light, lightmaps, time and camera axes live in
 * the device and are read at each draw, so they must be set before it. GL state outlives a call,
 * so both paths put back what later drawing relies on.
 */
#include "engine/render/RenderDevice.h"

#include "engine/platform/DriverLeakScope.h"
#include "engine/render/Gl.h"
#include "engine/render/GpuResources.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>

namespace korvane {
namespace {

// The model matrix takes four attribute locations, one per column: 5, 6, 7 and 8.
constexpr GLuint kModelAttribute = 5;

// The first entry found wins: the draw's block, then the material, then the shader's defaults. An
// entry in the block hides the material's even when it holds no texture. Null means that none of
// the three knows the name.
const PropertyValue* Resolve(std::string_view a_name, const Material& a_material,
                             const MaterialPropertyBlock* a_block) {
    if (a_block)
        if (const PropertyValue* value = a_block->Find(a_name))
            return value;
    if (const PropertyValue* value = a_material.GetProperties().Find(a_name))
        return value;
    return a_material.GetShader()->GetDefaults().Find(a_name);
}

// Each failing shader is reported once; the frame draws on without it.
void ReportOnce(const std::string& a_message) {
    // Lives as long as the program and is keyed by the whole message, so an error that comes back
    // every frame prints once.
    static std::set<std::string> reported;
    if (reported.insert(a_message).second)
        std::cerr << a_message << '\n';
}

}  // namespace

// Needs a current GL context. The two one-pixel colours stand in for textures that a material
// leaves unset.
RenderDevice::RenderDevice() {
    m_white = Texture::Solid({255, 255, 255, 255});
    m_black = Texture::Solid({0, 0, 0, 0});
    glGenBuffers(1, &m_instanceBuffer);
    GpuResources::Made(EGpuResource::Buffer);
}

RenderDevice::~RenderDevice() {
    GpuResources::Freed(EGpuResource::Buffer);
    // Deleting is a GL call and needs a current context; the resource count above goes down either
    // way.
    if (IsGlContextCurrent())
        glDeleteBuffers(1, &m_instanceBuffer);
}

void RenderDevice::BeginFrame(float a_seconds) {
    m_nDrawCalls = 0;
    m_fTime = a_seconds;
}

// Writes the target's size into the camera, which is the caller's own copy, so this must run
// before the caller asks for its projection matrix. When it returns false, no GL state has
// changed.
bool RenderDevice::BindTarget(CameraView& a_camera, RenderTexture* a_target) {
    a_camera.targetSize = a_target ? glm::ivec2(a_target->GetWidth(), a_target->GetHeight()) : m_screenSize;
    const glm::vec4 rect = a_camera.GetPixelRect();
    const GLint x = static_cast<GLint>(std::lround(rect.x));
    const GLint y = static_cast<GLint>(std::lround(rect.y));
    // Both edges are rounded and then subtracted, so neighbouring views neither overlap nor leave
    // a gap. With a border at 100.5, the left view ends at 101 and the right one starts at 101.
    const GLsizei width = static_cast<GLsizei>(std::lround(rect.x + rect.z)) - x;
    const GLsizei height = static_cast<GLsizei>(std::lround(rect.y + rect.w)) - y;
    if (width <= 0 || height <= 0)
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, a_target ? a_target->GetFramebuffer() : 0);
    glViewport(x, y, width, height);
    // The viewport does not limit `glClear`, but the scissor does: without it one camera's clear
    // would wipe the whole target.
    glScissor(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    return true;
}

void RenderDevice::Render(CameraView a_camera, std::span<const DrawItem> a_items, RenderTexture* a_target) {
    if (!BindTarget(a_camera, a_target))
        return;
    if (a_camera.clear != ECameraClear::Nothing) {
        // `glClear` obeys the write masks, so a mask left off would keep old colour or depth in
        // place.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        // Depth is cleared in every mode but `Nothing`; colour stays unless the mode is
        // `SolidColor`.
        GLbitfield bits = GL_DEPTH_BUFFER_BIT;
        if (a_camera.clear == ECameraClear::SolidColor) {
            const glm::vec4 background = a_camera.background;
            glClearColor(background.r, background.g, background.b, background.a);
            bits |= GL_COLOR_BUFFER_BIT;
        }
        glClear(bits);
    }

    const glm::vec3 forward = a_camera.GetForward();
    m_queue.clear();
    for (const DrawItem& item : a_items) {
        // `Draw` uses the mesh, material and sub-mesh without checking them, so unusable items
        // must drop out here.
        if (!item.mesh || !item.material || item.subMesh < 0 || item.subMesh >= item.mesh->GetSubMeshCount())
            continue;
        // The range check comes first because shifting a 32-bit one by a negative number or by 32
        // and more is undefined. Layer 3 tests bit value 8 of the mask.
        if (item.layer < 0 || item.layer > 31 || !(a_camera.cullingMask & (1u << item.layer)))
            continue;
        // An instanced item has a single place in the order, taken from its first instance; its
        // instances are not sorted among themselves.
        const glm::mat4& model = item.instances.empty() ? item.model : item.instances.front();
        const glm::vec3 center = glm::vec3(model * glm::vec4(item.mesh->GetBounds().GetCenter(), 1.0f));
        m_queue.push_back(
            {&item, item.material->GetRenderQueue(), item.sortingOrder, glm::dot(center - a_camera.position, forward)});
    }
    // Items of one opaque queue compare as equal, and only a stable sort then keeps them in the
    // order given. In a transparent queue the lower order goes first, and at equal orders the
    // greater depth: 10 draws before 4.
    std::stable_sort(m_queue.begin(), m_queue.end(), [](const Queued& a_left, const Queued& a_right) {
        if (a_left.queue != a_right.queue)
            return a_left.queue < a_right.queue;
        if (a_left.queue < kTransparentQueue)
            return false;
        if (a_left.order != a_right.order)
            return a_left.order < a_right.order;
        return a_left.depth > a_right.depth;
    });

    const glm::mat4 viewProjection = a_camera.GetProjectionMatrix() * a_camera.GetViewMatrix();
    // Kept in members because `BindCommon` sends them to each program.
    m_cameraRight = a_camera.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    m_cameraUp = a_camera.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    // GL takes counter-clockwise triangles as front faces by default; here clockwise ones are, and
    // the cull modes in `Draw` depend on it.
    glFrontFace(GL_CW);
    for (const Queued& queued : m_queue) {
        // Caught per item, so a failing shader costs its own item and the rest of the queue still
        // draws.
        try {
            Draw(*queued.item, viewProjection);
        } catch (const ShaderError& error) {
            ReportOnce(error.what());
        }
    }
    glBindVertexArray(0);
    // Left on, the scissor would cut later clears and draws to this camera's rectangle. The depth
    // mask is put back because a transparent item turns it off.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

void RenderDevice::Draw(const DrawItem& a_item, const glm::mat4& a_viewProjection) {
    const Material& material = *a_item.material;
    const bool skinned = !a_item.bones.empty();
    // The return type is spelled out because a deduced one would drop the reference and copy the
    // program. `keywords` is a copy, so adding to it leaves the material as it was.
    const ShaderProgram& program = [&]() -> const ShaderProgram& {
        if (!skinned)
            return material.GetShader()->GetProgram(material.GetKeywords());
        auto keywords = material.GetKeywords();
        keywords.insert("SKINNED");
        return material.GetShader()->GetProgram(keywords);
    }();
    const EBlendMode blend = material.GetBlendMode();
    // Must come before the uniform calls below, since they write to the program in use.
    BindCommon(program, a_viewProjection, blend);

    // An index outside the list counts as no lightmap: with two lightmaps, 0 and 1 are found,
    // while -1 and 2 give null. An entry without a colour picture is treated the same way.
    const Lightmap* lightmap = a_item.lightmapIndex >= 0 && a_item.lightmapIndex < static_cast<int>(m_lightmaps.size())
                                   ? &m_lightmaps[static_cast<size_t>(a_item.lightmapIndex)]
                                   : nullptr;
    const bool useLightmap = lightmap && lightmap->color;
    glUniform1i(program.useLightmap, useLightmap);
    glUniform1i(program.useLightmapDirection, useLightmap && lightmap->direction);
    glUniform4fv(program.lightmapScaleOffset, 1, glm::value_ptr(a_item.lightmapScaleOffset));
    // The sampler gets the white texture when no lightmap is used, so it does not keep one bound
    // for an earlier item.
    if (program.lightmapUnit >= 0) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(program.lightmapUnit));
        glBindTexture(GL_TEXTURE_2D, useLightmap ? lightmap->color->GetGlName() : m_white->GetGlName());
    }
    if (program.lightmapDirectionUnit >= 0) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(program.lightmapDirectionUnit));
        glBindTexture(GL_TEXTURE_2D,
                      useLightmap && lightmap->direction ? lightmap->direction->GetGlName() : m_white->GetGlName());
    }
    BindProperties(program, material, a_item.block);
    // Bones past the limit are not sent: of 70 matrices the first 64 go up.
    if (skinned)
        glUniformMatrix4fv(program.bones, static_cast<GLsizei>(std::min<size_t>(a_item.bones.size(), kMaxBones)),
                           GL_FALSE, glm::value_ptr(a_item.bones.front()));

    switch (blend) {
        case EBlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case EBlendMode::Alpha:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that coverage builds up in the target: 0.5 over 0.5
            // gives 0.5 + 0.5 * 0.5 = 0.75. With the colour factors it would stay at 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case EBlendMode::Additive:
            glEnable(GL_BLEND);
            // Adds colour scaled by its alpha and leaves the target's alpha alone.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
    // A bullet on a curved flight rises above walls and must stay visible over them.
    const PropertyValue* zTestAdd = Resolve("_ZTestAddValue", material, a_item.block);
    glEnable(GL_DEPTH_TEST);
    // The test stays enabled and passes everything, because switching it off would also stop depth
    // writes, which an opaque item still needs.
    glDepthFunc(zTestAdd && zTestAdd->value.x > 0.5f ? GL_ALWAYS : GL_LEQUAL);
    // Blended items are tested against depth but do not write it, so they cannot hide what is
    // drawn after them.
    glDepthMask(blend == EBlendMode::Opaque ? GL_TRUE : GL_FALSE);
    switch (material.GetCullMode()) {
        case ECullMode::Off:
            glDisable(GL_CULL_FACE);
            break;
        case ECullMode::Back:
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            break;
        case ECullMode::Front:
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT);
            break;
    }

    const SubMesh& range = a_item.mesh->GetSubMesh(a_item.subMesh);
    // With an index buffer bound, GL reads this pointer as a byte offset: index 36 becomes 144.
    const void* offset = reinterpret_cast<const void*>(static_cast<size_t>(range.indexStart) * sizeof(std::uint32_t));
    const GLsizei count = static_cast<GLsizei>(range.indexCount);
    glBindVertexArray(a_item.mesh->GetVertexArray());
    const DriverLeakScope driverLeaks;
    if (a_item.instances.empty()) {
        for (GLuint column = 0; column < 4; ++column) {
            // A disabled array makes every vertex read the constant set on the next line. The
            // switch is stored in the mesh's vertex array, the constant in the context, so both
            // are set for each draw.
            glDisableVertexAttribArray(kModelAttribute + column);
            glVertexAttrib4fv(kModelAttribute + column, glm::value_ptr(a_item.model[static_cast<int>(column)]));
        }
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset);
    } else {
        // `glVertexAttribPointer` records the buffer bound at that moment, so this must come
        // first.
        glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(a_item.instances.size_bytes()), a_item.instances.data(),
                     GL_STREAM_DRAW);
        for (GLuint column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(kModelAttribute + column);
            // Each instance is 64 bytes and column 2 starts at byte 32. The divisor of 1 steps the
            // matrix once per instance, not per vertex.
            glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                                  reinterpret_cast<const void*>(column * sizeof(glm::vec4)));
            glVertexAttribDivisor(kModelAttribute + column, 1);
        }
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset,
                                static_cast<GLsizei>(a_item.instances.size()));
        // The mesh keeps its vertex array after this draw, so it is left without the instance
        // buffer's columns switched on.
        for (GLuint column = 0; column < 4; ++column)
            glDisableVertexAttribArray(kModelAttribute + column);
    }
    // An instanced draw counts once, however many instances it has.
    ++m_nDrawCalls;
}

void RenderDevice::BindCommon(const ShaderProgram& a_program, const glm::mat4& a_viewProjection, EBlendMode a_blend) {
    glUseProgram(a_program.program);
    glUniformMatrix4fv(a_program.viewProjection, 1, GL_FALSE, glm::value_ptr(a_viewProjection));
    glUniform3fv(a_program.cameraRight, 1, glm::value_ptr(m_cameraRight));
    glUniform3fv(a_program.cameraUp, 1, glm::value_ptr(m_cameraUp));
    glUniform1f(a_program.time, m_fTime);
    // Normalizing a zero vector would give NaN, so a direction without length becomes straight
    // down.
    const glm::vec3 direction =
        glm::length(m_light.direction) > 0.0f ? glm::normalize(m_light.direction) : glm::vec3(0.0f, -1.0f, 0.0f);
    // A light that is off is sent as black, so the shader needs no switch for it.
    const glm::vec3 lightColor = m_light.enabled ? m_light.color * m_light.intensity : glm::vec3(0.0f);
    glUniform3fv(a_program.lightDirection, 1, glm::value_ptr(direction));
    glUniform3fv(a_program.lightColor, 1, glm::value_ptr(lightColor));
    glUniform3fv(a_program.ambient, 1, glm::value_ptr(m_ambient));
    glUniform1i(a_program.blended, a_blend != EBlendMode::Opaque);
}

void RenderDevice::RenderCanvas(CameraView a_camera, const CanvasDrawList& a_list, RenderTexture* a_target) {
    // The target is bound last, so an empty canvas changes no GL state and leaves the stencil
    // alone.
    if (!a_list.mesh || a_list.commands.empty() || !BindTarget(a_camera, a_target))
        return;
    const glm::mat4 viewProjection = a_camera.GetProjectionMatrix() * a_camera.GetViewMatrix();
    if (!a_list.continues) {
        glClearStencil(0);
        // The stencil mask limits `glClear` too, so all bits must be writable for the reset to
        // reach them.
        glStencilMask(0xff);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    // Elements mirrored by a negative scale turn their back to the camera and would vanish with
    // culling on.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    if (a_list.depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glBindVertexArray(a_list.mesh->GetVertexArray());
    // All commands share one mesh and one model matrix, so the columns are set once, ahead of the
    // loop.
    for (GLuint column = 0; column < 4; ++column) {
        glDisableVertexAttribArray(kModelAttribute + column);
        glVertexAttrib4fv(kModelAttribute + column, glm::value_ptr(a_list.model[static_cast<int>(column)]));
    }
    static const Material fallback(Shader::Find("UI"));
    const DriverLeakScope driverLeaks;
    for (const CanvasDrawCommand& command : a_list.commands) {
        if (command.subMesh < 0 || command.subMesh >= a_list.mesh->GetSubMeshCount())
            continue;
        const Material& material = command.material ? *command.material : fallback;
        try {
            // Every material drawn on a canvas is clipped by its rect masks, whatever its shader.
            auto keywords = material.GetKeywords();
            keywords.insert("UI_CLIP");
            const ShaderProgram& program = material.GetShader()->GetProgram(keywords);
            // A canvas never draws opaque: a material that asks for it is blended by alpha.
            const EBlendMode blend =
                material.GetBlendMode() == EBlendMode::Additive ? EBlendMode::Additive : EBlendMode::Alpha;
            BindCommon(program, viewProjection, blend);
            glUniform1i(program.useLightmap, 0);
            glUniform1i(program.useLightmapDirection, 0);
            // The block is reused for each command; without clearing, a command with no texture
            // would show the previous one's.
            m_canvasBlock.Clear();
            if (command.texture)
                m_canvasBlock.SetTexture("_MainTex", command.texture);
            m_canvasBlock.SetVector("_ClipRect", command.clipRect);
            m_canvasBlock.SetFloat("_UseClip", command.clip ? 1.0f : 0.0f);
            // A mask shapes the stencil by its picture's coverage, not by its rectangle.
            m_canvasBlock.SetFloat("_AlphaClip", command.stencilOp == EStencilOp::Keep ? 0.0f : 0.001f);
            BindProperties(program, material, &m_canvasBlock);
        } catch (const ShaderError& error) {
            ReportOnce(error.what());
            // Goes on before the draw, which would otherwise run with a program or values from
            // another command.
            continue;
        }
        glEnable(GL_BLEND);
        if (material.GetBlendMode() == EBlendMode::Additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (command.stencilRef == 0 && command.stencilOp == EStencilOp::Keep) {
            glDisable(GL_STENCIL_TEST);
        } else {
            glEnable(GL_STENCIL_TEST);
            // Pixels pass only where the stencil equals the reference. A mask with reference 0 and
            // `Increment` turns 0 into 1, its content draws with reference 1, and `Decrement` with
            // reference 1 brings it back to 0. Overlapping triangles of one mask count once, since
            // the second finds 1 instead of 0.
            glStencilFunc(GL_EQUAL, command.stencilRef, 0xff);
            const GLenum pass = command.stencilOp == EStencilOp::Increment   ? GL_INCR
                                : command.stencilOp == EStencilOp::Decrement ? GL_DECR
                                                                             : GL_KEEP;
            glStencilOp(GL_KEEP, GL_KEEP, pass);
        }
        // With colour writes off, a command can shape the stencil without being seen.
        const GLboolean write = command.colorWrite ? GL_TRUE : GL_FALSE;
        glColorMask(write, write, write, write);
        const SubMesh& range = a_list.mesh->GetSubMesh(command.subMesh);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(range.indexStart) * sizeof(std::uint32_t)));
        ++m_nDrawCalls;
    }
    // `Render` sets the colour mask only when it clears and never touches the stencil test, so
    // leftovers from the last command would spoil the next scene.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

// Sends a value for the uniforms listed in the program, which must already be in use.
void RenderDevice::BindProperties(const ShaderProgram& a_program, const Material& a_material,
                                  const MaterialPropertyBlock* a_block) {
    for (const ShaderProgram::Uniform& uniform : a_program.properties) {
        const PropertyValue* value = Resolve(uniform.name, a_material, a_block);
        // Uniforms keep their values in the program, so an unset one is sent as zero rather than
        // left with another material's value.
        const glm::vec4 v = value ? value->value : glm::vec4(0.0f);
        switch (uniform.type) {
            case GL_FLOAT:
                glUniform1f(uniform.location, v.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2fv(uniform.location, 1, glm::value_ptr(v));
                break;
            case GL_FLOAT_VEC3:
                glUniform3fv(uniform.location, 1, glm::value_ptr(v));
                break;
            case GL_FLOAT_VEC4:
                glUniform4fv(uniform.location, 1, glm::value_ptr(v));
                break;
            case GL_INT:
            case GL_BOOL:
                // The cast cuts off the fraction: 1.9 becomes 1, and 0.5 becomes 0, which is false
                // for a `bool`.
                glUniform1i(uniform.location, static_cast<GLint>(v.x));
                break;
            case GL_SAMPLER_2D: {
                const Texture* texture = value && value->texture ? value->texture.get() : nullptr;
                if (!texture)
                    texture = uniform.name == "_AnimTex" ? m_black.get() : m_white.get();
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.unit));
                glBindTexture(GL_TEXTURE_2D, texture->GetGlName());
                break;
            }
            default:
                break;
        }
    }
    // Later code that binds a texture without choosing a unit then reaches unit 0.
    glActiveTexture(GL_TEXTURE0);
}

Image RenderDevice::ReadPixels(const RenderTexture* a_target) const {
    const glm::ivec2 size = a_target ? glm::ivec2(a_target->GetWidth(), a_target->GetHeight()) : m_screenSize;
    if (size.x <= 0 || size.y <= 0)
        return {};
    // Stays bound afterwards; `BindTarget` binds its own framebuffer before any drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, a_target ? a_target->GetFramebuffer() : 0);
    Image image(size.x, size.y);
    std::vector<std::uint8_t> rows(image.GetBytes().size());
    // Asks for rows without padding, as the row size below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const size_t row = static_cast<size_t>(size.x) * 4;
    for (int line = 0; line < size.y; ++line)
        std::copy_n(&rows[static_cast<size_t>(size.y - 1 - line) * row], row, &image.GetBytes()[line * row]);
    return image;
}

}  // namespace korvane
