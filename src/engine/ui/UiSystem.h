#pragma once

#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/CanvasDraw.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiEventSystem.h"

namespace korvane {

class Canvas;
class RenderTexture;
class World;

/// The UI's part of the frame, one per world: pointer events in the input phase; in the layout phase the
/// screen canvases' sizes and scales, the layouts marked for rebuilding, then each canvas's mesh where it
/// changed; and the canvases' drawing after the cameras.
class UiSystem final : public ICanvasDrawer {
public:
    explicit UiSystem(World& a_world);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The current world's, made on first use.
    static UiSystem& Get();
    /// The current world's if it has one.
    static UiSystem* Find();

    UiEventSystem& GetEventSystem() { return m_events; }
    void AddCanvas(Canvas& a_canvas);
    void RemoveCanvas(Canvas& a_canvas);
    /// The enabled canvases: cameras' canvases first, by camera depth, then the overlay; each group by sorting
    /// order and then hierarchy order.
    std::vector<Canvas*> GetCanvasesInDrawOrder() const;

    /// Sizes the screen canvases, solves dirty layouts and rebuilds changed canvases now, as the layout phase
    /// does.
    void Update();

    void DrawForCamera(RenderDevice& a_device, const Camera& a_camera) override;
    void DrawOverlay(RenderDevice& a_device) override;
    /// A renderer that draws with canvases, with an enabled canvas above it.
    bool DrawsRenderer(const Renderer& a_renderer) const override;

private:
    void OnInput();
    void CatchUp();
    /// Draws the canvases of one pass, in the order given, with the renderers that sort apart from their
    /// canvas placed among them by their own order.
    void DrawPass(RenderDevice& a_device, const std::vector<Canvas*>& a_canvases, const CameraView& a_view,
                  RenderTexture* a_target);

    World& m_world;
    UiEventSystem m_events;
    std::vector<Handle<Canvas>> m_canvases;
    glm::ivec2 m_lastScreen{-1, -1};
};

}  // namespace korvane
