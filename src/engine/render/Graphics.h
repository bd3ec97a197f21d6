#pragma once

#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"

#include <string>
#include <vector>

namespace korvane {

class Platform;
class World;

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

    /// Draw calls in the last drawn frame.
    int GetDrawCalls() const { return m_device.GetDrawCalls(); }
    RenderDevice& GetDevice() { return m_device; }

private:
    void OnDrawPhase();

    World& m_world;
    RenderDevice& m_device;
    Platform* m_platform;
    bool m_bDrawEveryFrame = true;
    std::vector<DrawItem> m_items;
};

}  // namespace korvane
