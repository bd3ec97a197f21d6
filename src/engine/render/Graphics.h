#pragma once

#include "engine/render/CanvasDraw.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Color.h"

#include <memory>
#include <span>

#include <string>
#include <vector>

namespace korvane {

class Platform;
class World;

/// The scene's baked lighting: renderers with a lightmap index read these instead of the sun.
class LightmapSettings {
public:
    static const std::vector<Lightmap>& GetLightmaps();
    static void SetLightmaps(std::vector<Lightmap> a_lightmaps);
    static void Clear() { SetLightmaps({}); }
};

/// Light that every lit surface gets, with or without the sun.
class RenderSettings {
public:
    static Color GetAmbientLight();
    static void SetAmbientLight(const Color& a_color);
};

/// The drawing phase of the frame: every camera draws the renderers it sees, lights and lightmaps
/// are applied, visibility is reported, and the picture is shown.
class Graphics {
public:
    /// Draws in `a_world`'s drawing phase from now on. Without a platform nothing is shown, and the
    /// screen is the device's default framebuffer at the device's screen size.
    Graphics(World& a_world, RenderDevice& a_device, Platform* a_platform);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// Headless runs draw only when a picture is asked for: with false the phase skips drawing and
    /// `DrawFrame` or `Capture` draw on demand.
    void SetDrawEveryFrame(bool a_draw) { m_bDrawEveryFrame = a_draw; }
    /// Draws the scene as it is now.
    void DrawFrame();
    /// Draws the scene as it is now and reads the screen back.
    Image Capture();
    /// Throws `ResourceError` when the picture cannot be written.
    void SaveScreenshot(const std::string& a_path);

    /// Draws a mesh at every matrix, in one instanced call, for the cameras that show `a_layer`: in this
    /// frame, and in pictures taken before the next frame asks again. The matrices are copied.
    void DrawMeshInstanced(const std::shared_ptr<Mesh>& a_mesh, int a_subMesh,
                           const std::shared_ptr<Material>& a_material, std::span<const glm::mat4> a_matrices,
                           int a_layer = 0);
    /// The UI's canvases: drawn after each camera's scene and over the screen at the end. One at a time; null
    /// removes it.
    static void SetCanvasDrawer(ICanvasDrawer* a_drawer) { ms_canvasDrawer = a_drawer; }
    static ICanvasDrawer* GetCanvasDrawer() { return ms_canvasDrawer; }
    /// The graphics that draws the current frame, or null.
    static Graphics* Current() { return ms_current; }

    /// Draw calls in the last drawn frame.
    int GetDrawCalls() const { return m_device.GetDrawCalls(); }
    RenderDevice& GetDevice() { return m_device; }

private:
    void OnDrawPhase();
    void ReportVisibility(const std::vector<class Renderer*>& a_renderers, const std::vector<class Camera*>& a_cameras);

    World& m_world;
    RenderDevice& m_device;
    Platform* m_platform;
    bool m_bDrawEveryFrame = true;
    struct Instanced {
        std::shared_ptr<Mesh> mesh;
        int subMesh = 0;
        std::shared_ptr<Material> material;
        std::vector<glm::mat4> matrices;
        int layer = 0;
    };

    std::vector<DrawItem> m_items;
    std::vector<Instanced> m_instanced;
    std::vector<Instanced> m_frameInstanced;
    static Graphics* ms_current;
    static ICanvasDrawer* ms_canvasDrawer;
};

}  // namespace korvane
