#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/CanvasDraw.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Matrix4x4.h"
#include "engine/scene/Rect.h"

namespace korvane {

class Camera;
class Graphic;
class RectTransform;
class RenderTexture;

enum class ERenderMode {
    /// Laid over the screen after every camera; its world space is the screen's pixels.
    ScreenSpaceOverlay,
    /// Fills the view of `worldCamera` at `planeDistance`, drawn after that camera's scene.
    ScreenSpaceCamera,
    /// A flat object in the world, drawn by every camera that shows its layer.
    WorldSpace,
};

/// The area a UI is drawn in, and the drawing itself. A canvas collects the graphics below it in hierarchy
/// order (stopping at canvases of their own), rebuilds its batched mesh only when one of them, their place
/// or their masks changed, and draws neighbours that share material and picture in one call.
///
/// A root canvas in screen space sizes its own rect transform to the screen (divided by `scaleFactor`, which a
/// canvas scaler sets). Canvases draw in `sortingOrder`, lower first; a nested canvas uses its parent's
/// order unless `overrideSorting`, and draws after its parent's own graphics.
///
/// Renderers below it that draw with canvases (sprites, particles, skeletons) draw with it rather than with the
/// scene; meshes are left to the cameras. One whose
/// `sortingOrder` is the canvas's own order draws between the graphics before and after it in the hierarchy;
/// one of another order draws as a canvas of that order would, before or after this canvas and its nested ones.
/// On a screen-space canvas they draw over the scene, whatever its depth. Masks do not cut them.
class Canvas : public Component {
public:
    static constexpr const char* kTypeName = "Canvas";
    static void Describe(Type<Canvas>& a_type);

    Canvas();
    ~Canvas() override;

    ERenderMode GetRenderMode() const { return m_renderMode; }
    void SetRenderMode(ERenderMode a_mode) { m_renderMode = a_mode; }
    Camera* GetWorldCamera() const { return m_worldCamera.Get(); }
    void SetWorldCamera(Camera* a_camera) { m_worldCamera = Handle<Camera>(a_camera); }
    float GetPlaneDistance() const { return m_fPlaneDistance; }
    void SetPlaneDistance(float a_distance) { m_fPlaneDistance = a_distance; }
    int GetSortingOrder() const { return m_nSortingOrder; }
    void SetSortingOrder(int a_order) { m_nSortingOrder = a_order; }
    bool GetOverrideSorting() const { return m_bOverrideSorting; }
    void SetOverrideSorting(bool a_override) { m_bOverrideSorting = a_override; }
    float GetScaleFactor() const { return m_fScaleFactor; }
    /// Kept positive; a root canvas in screen space scales its content by it.
    void SetScaleFactor(float a_factor);
    float GetReferencePixelsPerUnit() const { return m_fReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float a_pixels);

    /// No enabled canvas above it.
    bool IsRootCanvas() const;
    Canvas* GetRootCanvas();
    /// The order it draws in, its parent's when it does not override.
    int GetEffectiveSortingOrder() const;
    /// The render mode that decides how it is seen: a nested canvas takes its root's.
    ERenderMode GetEffectiveRenderMode() const;
    /// The camera that sees it, for converting pointer positions: null for the overlay, and for a camera
    /// canvas without a camera (which then behaves as the overlay).
    Camera* GetEventCamera() const;
    RectTransform* GetRectTransform() const;

    /// Places a root canvas in screen space over a screen (or camera view) of this many pixels.
    void PlaceOnScreen(glm::ivec2 a_screenSize);
    /// Collects its graphics and rebuilds its mesh when something changed. Returns whether it rebuilt.
    bool UpdateGeometry();
    /// Draws what the last update built, uploading the mesh when it changed, with the renderers of its own
    /// order in their places.
    void Draw(RenderDevice& a_device, const CameraView& a_view, RenderTexture* a_target);
    /// Renderers below it, not below a nested canvas, in hierarchy order as of the last update.
    std::vector<Renderer*> GetRenderers() const;
    /// Draws one renderer as this canvas is seen.
    void DrawRenderer(RenderDevice& a_device, const Renderer& a_renderer, CameraView a_view,
                      RenderTexture* a_target) const;
    /// The view an overlay canvas is drawn with, for a screen of this many pixels.
    static CameraView OverlayView(glm::ivec2 a_screenSize);

    /// Graphics in drawing order with what cut them, as of the last update: what raycasts walk.
    const std::vector<Handle<Graphic>>& GetDrawnGraphics() const { return m_drawn; }
    /// Draw calls the canvas makes, as of the last update.
    int GetDrawCallCount() const { return static_cast<int>(m_commands.size()); }
    /// Meshes rebuilt since the program started, over every canvas.
    static std::uint64_t GetRebuildCount() { return ms_rebuilds; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool TakesSteps() const override { return false; }

private:
    struct Entry;
    struct Walk;
    // A renderer in the hierarchy, after `entry` graphic draws; `command` is the first draw command after it.
    struct RendererSlot {
        Handle<Renderer> renderer;
        std::size_t entry = 0;
        std::size_t command = 0;
        friend bool operator==(const RendererSlot& a_a, const RendererSlot& a_b) {
            return a_a.renderer == a_b.renderer && a_a.entry == a_b.entry;
        }
    };
    struct Cached {
        std::uint64_t version = 0;
        Matrix4x4 matrix;
        std::vector<glm::vec3> positions;
        Rect bounds;
    };

    void Collect(Transform& a_node, const Matrix4x4& a_matrix, Walk& a_walk, std::vector<Entry>& a_out);
    void Emit(Graphic& a_graphic, const Matrix4x4& a_matrix, const Walk& a_walk, int a_stencilRef, EStencilOp a_op,
              bool a_colorWrite, std::vector<Entry>& a_out);
    void Rebuild();

    ERenderMode m_renderMode = ERenderMode::ScreenSpaceOverlay;
    Handle<Camera> m_worldCamera;
    float m_fPlaneDistance = 100.0f;
    int m_nSortingOrder = 0;
    bool m_bOverrideSorting = false;
    float m_fScaleFactor = 1.0f;
    float m_fReferencePixelsPerUnit = 100.0f;

    std::vector<Entry> m_entries;
    std::vector<Entry> m_scratch;
    std::vector<RendererSlot> m_renderers;
    std::vector<RendererSlot> m_scratchRenderers;
    mutable std::vector<DrawItem> m_rendererItems;
    std::unordered_map<const Graphic*, Cached> m_cache;
    // Held by handle: raycasts read it in the next frame's input, after destruction has run.
    std::vector<Handle<Graphic>> m_drawn;
    std::shared_ptr<Mesh> m_mesh;
    std::vector<CanvasDrawCommand> m_commands;
    bool m_bUpload = false;
    bool m_bChanged = true;
    static std::uint64_t ms_rebuilds;
};

}  // namespace korvane
