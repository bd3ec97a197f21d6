#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/CanvasDraw.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PropertySet.h"
#include "engine/render/RenderTexture.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <span>
#include <vector>

namespace korvane {

/// The scene's sun: parallel light along `direction`.
struct DirectionalLight {
    bool enabled = true;
    /// The way the light travels, from the light into the scene.
    glm::vec3 direction{0.0f, -1.0f, 0.0f};
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
};

/// A baked light picture: `color` multiplies the surface; `direction`, when set, holds the dominant light's
/// direction (rgb) and its share (alpha) so that surfaces facing away from it come out darker.
struct Lightmap {
    std::shared_ptr<Texture> color;
    std::shared_ptr<Texture> direction;
};

/// One thing to draw: a sub-mesh with a material at one or many places.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    /// Overrides the material's values for this draw alone.
    const MaterialPropertyBlock* block = nullptr;
    glm::mat4 model{1.0f};
    /// When not empty, one instanced draw at each of these and `model` is not used.
    std::span<const glm::mat4> instances;
    /// When not empty, the mesh is skinned: each bone's world matrix times its bind pose, at most
    /// `kMaxBones`; `model` is not used.
    std::span<const glm::mat4> bones;
    int layer = 0;
    /// Among transparent items of one queue, lower orders draw first, whatever their distance.
    int sortingOrder = 0;
    /// An index into the renderer's lightmaps, or -1 for dynamic light.
    int lightmapIndex = -1;
    /// Scale (xy) and offset (zw) from the mesh's lightmap coordinates into the lightmap.
    glm::vec4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
};

/// Draws items for cameras on OpenGL ES 3.0. Opaque queues draw in the order given, transparent ones back to
/// front; materials with `_ZTestAddValue` above 0.5 ignore the depth of what is already drawn.
class RenderDevice {
public:
    static constexpr int kMaxBones = 64;

    RenderDevice();
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    /// Starts a frame: counts draws from zero and sets the time that twinkling and baked animation run on.
    void BeginFrame(float a_seconds);
    int GetDrawCalls() const { return m_nDrawCalls; }
    float GetTime() const { return m_fTime; }

    /// The size of the window's drawable, for cameras without a target texture.
    void SetScreenSize(glm::ivec2 a_size) { m_screenSize = a_size; }
    glm::ivec2 GetScreenSize() const { return m_screenSize; }

    DirectionalLight& GetLight() { return m_light; }
    void SetAmbient(glm::vec3 a_color) { m_ambient = a_color; }
    glm::vec3 GetAmbient() const { return m_ambient; }
    std::vector<Lightmap>& GetLightmaps() { return m_lightmaps; }

    /// Clears as the camera says and draws the items on its layers into `a_target`, or the screen when null.
    /// The camera's target size is taken from the target. Nothing happens for an empty pixel rectangle.
    void Render(CameraView a_camera, std::span<const DrawItem> a_items, RenderTexture* a_target = nullptr);

    /// Draws a canvas as the camera sees it, into `a_target` or the screen, in the order of its commands. Colour
    /// and depth are kept; the stencil starts from zero for each canvas, so masks never leak between them, unless
    /// the list goes on from an earlier part of the same canvas.
    void RenderCanvas(CameraView a_camera, const CanvasDrawList& a_list, RenderTexture* a_target = nullptr);

    /// What the target, or the screen, holds now; the top row first, as a picture file wants it.
    Image ReadPixels(const RenderTexture* a_target = nullptr) const;

private:
    struct Queued {
        const DrawItem* item;
        int queue;
        int order;
        float depth;
    };

    void Draw(const DrawItem& a_item, const glm::mat4& a_viewProjection);
    /// Binds the program and the values every draw shares: camera, time, light and blending.
    void BindCommon(const ShaderProgram& a_program, const glm::mat4& a_viewProjection, EBlendMode a_blend);
    /// Returns false when the pixel rectangle is empty.
    bool BindTarget(CameraView& a_camera, RenderTexture* a_target);
    void BindProperties(const ShaderProgram& a_program, const Material& a_material,
                        const MaterialPropertyBlock* a_block);

    std::shared_ptr<Texture> m_white;
    std::shared_ptr<Texture> m_black;
    unsigned int m_instanceBuffer = 0;
    int m_nDrawCalls = 0;
    float m_fTime = 0.0f;
    glm::ivec2 m_screenSize{0};
    glm::vec3 m_cameraRight{1.0f, 0.0f, 0.0f};
    glm::vec3 m_cameraUp{0.0f, 1.0f, 0.0f};
    DirectionalLight m_light;
    glm::vec3 m_ambient{0.25f};
    std::vector<Lightmap> m_lightmaps;
    std::vector<Queued> m_queue;
    MaterialPropertyBlock m_canvasBlock;
};

}  // namespace korvane
